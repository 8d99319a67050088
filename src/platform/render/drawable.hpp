#pragma once
// Components that draw add their quads to the frame's list.
#include "platform/render/draw_item.hpp"

namespace engine {

class Camera;
class Renderer;

struct DrawContext {
    DrawList& list;
    const Camera* camera;
    Renderer& renderer;
    int screenWidth;
    int screenHeight;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void CollectDraw(DrawContext& ctx) = 0;
    // Called after the component's children have been collected (clip regions end here).
    virtual void AfterChildren(DrawContext&) {}
};

}  // namespace engine
