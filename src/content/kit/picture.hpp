#pragma once
// A picture of the named art on the canvas, rasterised for the current screen at its design size.
// Pictures are decoration unless asked: taps go through them to what lies beneath.
#include <string>

#include "platform/core/math.hpp"
#include "platform/widgets/ui_sprite.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace marblix {

using engine::UiSprite;

// The art shown by the object itself, at `size`.
engine::Image* ShowPicture(engine::GameObject* o, const std::string& art, engine::Vec2 size, bool raycast = false);
// A child of `parent` at `centre` showing the art at `size`.
engine::Image* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& art,
                          engine::Vec2 centre, engine::Vec2 size, bool raycast = false);
// A child of `parent` in its middle showing the art at `size`; a plain rectangle in `standIn`
// where the art is missing.
engine::Image* AddCentredPicture(engine::GameObject* parent, const std::string& name, const std::string& art,
                                 engine::Vec2 size, engine::Color standIn);

}  // namespace marblix
