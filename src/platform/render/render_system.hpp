#pragma once
// Collects what every active drawable shows, sorts it and hands it to the renderer.
#include <cstdint>
#include <vector>

#include "platform/render/draw_item.hpp"
#include "platform/render/frame_damage.hpp"

namespace engine {

class World;
class Renderer;
class GameObject;

class RenderSystem {
public:
    // Builds the frame; returns false when it is identical to the last one drawn (nothing to present).
    bool Prepare(World& world, Renderer& renderer);
    void Present(Renderer& renderer);
    // Draws these items (in order) over a cleared screen: whole, or where the renderer keeps the
    // last frame, only in the rectangles that differ from what it shows.
    void Show(Renderer& renderer, const std::vector<DrawItem>& items, Color clear);
    // Both in one, forcing a draw.
    void RenderNow(World& world, Renderer& renderer);
    std::size_t ItemCount() { return list_.items().size(); }
    // The next frame is drawn whole (after a resize, or when the window was uncovered).
    void Invalidate() {
        lastHash_ = 0;
        shown_.clear();
    }
    // Pixels redrawn by the last Present (the whole screen for a full frame).
    long long LastPresentedPixels() const { return lastPixels_; }

private:
    void Visit(GameObject* obj, struct DrawContext& ctx);
    DrawList list_;
    std::vector<class Drawable*> drawn_;  // the walk's drawables whose children are being visited
    std::vector<ShownItem> shown_;        // what the renderer's kept pixels show, when it keeps them
    Color shownClear_;
    int shownW_ = 0, shownH_ = 0;
    long long lastPixels_ = 0;
    std::uint64_t lastHash_ = 0;
    Color clear_;
};

}  // namespace engine
