#include "platform/widgets/graphic.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

void Graphic::Awake() { rectTransform(); }

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* rt = rt_.Get()) return rt;
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    rt_.Reset(rt);
    return rt;
}

bool Graphic::HitTest(Vec2 screen, const UiPlacement& placement) const { return placement.ContainsScreenPoint(screen); }

Color Graphic::DrawColor(const UiPlacement& p, Color c) const {
    return {c.r * p.tint.r, c.g * p.tint.g, c.b * p.tint.b, c.a * p.tint.a * p.alpha};
}

void Graphic::AddQuad(DrawContext& ctx, const UiPlacement& p, Rect local, const Texture* texture, Rect src, Color c) {
    DrawItem item;
    item.texture = texture;
    item.src = src;
    const Vec3 pts[4] = {{local.x, local.y + local.h, 0},
                         {local.x + local.w, local.y + local.h, 0},
                         {local.x + local.w, local.y, 0},
                         {local.x, local.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec3 s = p.toScreen.Apply(pts[i]);
        item.corners[i] = {s.x, s.y};
    }
    item.color = c;
    item.ui = true;
    item.layer = p.sortingOrder;
    ctx.list.Add(item);
}

void Graphic::AddRightTriangle(DrawContext& ctx, const UiPlacement& p, Vec2 corner, Vec2 alongX, Vec2 alongY,
                               const Texture* texture, const TexelMap& uv, Color c) {
    // The renderer maps the quad's corners to the source rectangle's top-left, top-right, bottom-right
    // and bottom-left. Corners 0-1 share a texel row and 1-2 a texel column, so a triangle with its
    // legs on the axes maps exactly when its right angle is corner 1. Corner 3 repeats corner 2, so
    // the quad's second triangle has no area (repeating corner 0 instead makes SDL's software
    // renderer drop some of these triangles).
    DrawItem item;
    item.texture = texture;
    float u0 = uv.ox + uv.sx * alongX.x, u1 = uv.ox + uv.sx * corner.x;
    float v0 = uv.oy + uv.sy * corner.y, v1 = uv.oy + uv.sy * alongY.y;
    item.src = {u0, v0, u1 - u0, v1 - v0};
    const Vec2 pts[4] = {alongX, corner, alongY, alongY};
    for (int i = 0; i < 4; ++i) {
        Vec3 s = p.toScreen.Apply(Vec3(pts[i].x, pts[i].y, 0));
        item.corners[i] = {s.x, s.y};
    }
    item.color = c;
    item.ui = true;
    item.layer = p.sortingOrder;
    ctx.list.Add(item);
}

}  // namespace engine
