#pragma once
// Collects what every active drawable shows, sorts it and hands it to the renderer.
#include <cstdint>

#include "platform/render/draw_item.hpp"

namespace engine {

class World;
class Renderer;
class GameObject;

class RenderSystem {
public:
    // Builds the frame; returns false when it is identical to the last one drawn (nothing to present).
    bool Prepare(World& world, Renderer& renderer);
    void Present(Renderer& renderer);
    // Both in one, forcing a draw.
    void RenderNow(World& world, Renderer& renderer);
    std::size_t ItemCount() { return list_.items().size(); }
    void Invalidate() { lastHash_ = 0; }

private:
    void Visit(GameObject* obj, struct DrawContext& ctx);
    DrawList list_;
    std::uint64_t lastHash_ = 0;
    Color clear_;
};

}  // namespace engine
