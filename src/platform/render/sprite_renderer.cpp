#include "platform/render/sprite_renderer.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layers.hpp"

namespace engine {

void SpriteRenderer::SetSortingLayer(const std::string& name) { layer_ = SortingLayers::Index(name); }
const std::string& SpriteRenderer::sortingLayerName() const { return SortingLayers::Name(layer_); }

void WorldQuadToScreen(const DrawContext& ctx, const Transform& t, Rect local, std::array<Vec2, 4>& out) {
    WorldQuadToScreen(ctx.camera, ctx.screenHeight, t, local, out);
}

void WorldQuadToScreen(const Camera* camera, int screenHeight, const Transform& t, Rect local,
                       std::array<Vec2, 4>& out) {
    Affine m = t.WorldMatrix();
    const Vec3 pts[4] = {{local.x, local.y + local.h, 0},
                         {local.x + local.w, local.y + local.h, 0},
                         {local.x + local.w, local.y, 0},
                         {local.x, local.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec3 w = m.Apply(pts[i]);
        Vec3 s = camera ? camera->WorldToScreenPoint(w) : w;
        out[i] = {s.x, static_cast<float>(screenHeight) - s.y};
    }
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 ws = (size.x > 0 && size.y > 0) ? size : sprite->WorldSize();
    return {-sprite->pivot.x * ws.x, -sprite->pivot.y * ws.y, ws.x, ws.y};
}

void SpriteRenderer::CollectDraw(DrawContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0.001f) return;
    const Rect local = LocalRect();
    DrawItem item;
    item.texture = sprite->texture.get();
    item.src = sprite->rect;
    if (flipX) {
        item.src.x += item.src.w;
        item.src.w = -item.src.w;
    }
    WorldQuadToScreen(ctx, transform(), local, item.corners);
    item.color = color;
    item.layer = layer_;
    item.order = sortingOrder;
    ctx.list.Add(item);
}

}  // namespace engine
