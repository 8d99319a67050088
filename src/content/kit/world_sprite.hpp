#pragma once
// Pictures in the world (the board, its balls and effects) rather than on the canvas: the art at a
// size in world units, rasterised for the screen's pixels per unit.
#include "platform/render/sprite.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace marblix {

engine::SpritePtr WorldArt(const char* name, float w, float h);
// A renderer of `sprite` on the object, at `order` in `layer` (none: the default layer).
engine::SpriteRenderer* AddSprite(engine::GameObject* obj, engine::SpritePtr sprite, int order,
                                  const char* layer = nullptr);

}  // namespace marblix
