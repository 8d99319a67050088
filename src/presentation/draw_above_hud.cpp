#include "presentation/draw_above_hud.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace marblix {

// Everything the subtree adds from here until AfterChildren is moved into the UI pass. Sprites on
// this same object that come before this component count as well (other drawables there do not:
// put those after it, or this on a parent).
void DrawAboveHud::CollectDraw(engine::DrawContext& ctx) {
    std::size_t own = 0;
    for (const auto& c : gameObject().components()) {
        if (c.get() == this) break;
        // A sprite renderer adds exactly one quad when it has a picture and is not transparent.
        auto* sr = dynamic_cast<const engine::SpriteRenderer*>(c.get());
        if (sr && sr->enabled() && !sr->IsDestroyed() && sr->sprite && sr->sprite->texture && sr->color.a > 0.001f)
            ++own;
    }
    const std::size_t size = ctx.list.items().size();
    _first = own <= size ? size - own : 0;
}

void DrawAboveHud::AfterChildren(engine::DrawContext& ctx) {
    auto& items = ctx.list.items();
    for (std::size_t i = _first; i < items.size(); ++i) {
        if (items[i].ui) continue;
        items[i].ui = true;
        items[i].layer = canvasOrder;
    }
}

}  // namespace marblix
