#pragma once
// Clips everything beneath its object to its rectangle, in drawing and for the pointer.
#include "platform/core/component.hpp"
#include "platform/render/drawable.hpp"

namespace engine {

class RectMask : public Component, public Drawable {
public:
    Drawable* AsDrawable() override { return this; }
    void CollectDraw(DrawContext& ctx) override;
    void AfterChildren(DrawContext& ctx) override;

private:
    bool pushed_ = false;
};

}  // namespace engine
