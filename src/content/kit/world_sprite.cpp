/*
 * Fetches art rasterised for the current screen and attaches it to world objects through a sprite
 * renderer.
 */
#include "content/kit/world_sprite.hpp"

#include <utility>

#include "content/content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"

namespace marblix {

engine::SpritePtr WorldArt(const char* name, float w, float h) {
    // At 100 pixels per unit, a width of 0.76 units comes to 76 pixels; the scale is read anew on
    // each call.
    return engine::SvgLibrary::WorldSprite(name, w, h, WorldPixelsPerUnit());
}

engine::SpriteRenderer* AddSprite(engine::GameObject* obj, engine::SpritePtr sprite, int order, const char* layer) {
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    if (layer) sr->SetSortingLayer(layer);
    return sr;
}

}  // namespace marblix
