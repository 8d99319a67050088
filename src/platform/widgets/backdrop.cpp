/*
 * Draws a rectangle the size of the screen and accepts a press at any position, ignoring where its
 * own placement lies.
 */
#include "platform/widgets/backdrop.hpp"

#include "platform/widgets/rect_transform.hpp"

namespace engine {

bool Backdrop::HitTest(Vec2, const UiPlacement& placement) const {
    return placement.valid() && placement.blocksRaycasts;
}

void Backdrop::CollectDraw(DrawContext& ctx) {
    UiPlacement p = rectTransform()->Placement(true);
    if (!p.valid()) return;
    Color c = DrawColor(p, color);
    // A nearly transparent veil adds no draw item, yet HitTest does not look at color.
    if (c.a <= 0.001f) return;
    DrawItem item;
    float w = static_cast<float>(ctx.screenWidth), h = static_cast<float>(ctx.screenHeight);
    item.corners = {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}};
    item.color = c;
    item.ui = true;
    item.layer = p.sortingOrder;
    ctx.list.Add(item);
}

}  // namespace engine
