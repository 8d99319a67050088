#include "platform/render/text_mesh.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace engine {

void TextMesh::SetSortingLayer(const std::string& name) { layer_ = SortingLayers::Index(name); }

void TextMesh::Refresh(Renderer& r) {
    if (texture_ && cachedText_ == text && cachedStyle_ == style) return;
    cachedText_ = text;
    cachedStyle_ = style;
    TextStyle plain = style;
    plain.outline = 0;
    texture_ = text.empty() ? nullptr : r.RenderText(plain, text);
    outline_ = (style.outline > 0 && !text.empty()) ? r.RenderText(style, text) : nullptr;
}

void TextMesh::CollectDraw(DrawContext& ctx) {
    if (color.a <= 0.001f) return;
    Refresh(ctx.renderer);
    auto add = [&](const TexturePtr& tex, Color c, int orderBias) {
        if (!tex) return;
        float w = tex->size().x * characterSize, h = tex->size().y * characterSize;
        DrawItem item;
        item.texture = tex.get();
        item.src = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
        WorldQuadToScreen(ctx, transform(), {-w / 2, -h / 2, w, h}, item.corners);
        item.color = c;
        item.layer = layer_;
        item.order = sortingOrder + orderBias;
        ctx.list.Add(item);
    };
    add(outline_, outlineColor.WithAlpha(outlineColor.a * color.a), 0);
    add(texture_, color, 0);
}

}  // namespace engine
