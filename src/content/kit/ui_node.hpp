#pragma once
// The kit's building block: an object on the canvas with its rectangle. Positions are centres
// measured from the parent's top-left corner, y down, in design pixels, as the art index gives them.
#include <string>

#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace marblix {

// The object's rectangle, added if it has none yet.
engine::RectTransform* RectOf(engine::GameObject* o);
// A child of `parent` with a rectangle (left where a new rectangle puts it).
engine::GameObject* UiNode(engine::GameObject* parent, const std::string& name);
// A child of `parent` placed at `centre` with `size`.
engine::GameObject* UiNode(engine::GameObject* parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size);
// Places the object's rectangle at `centre` with `size`.
void PlaceAt(engine::GameObject* o, engine::Vec2 centre, engine::Vec2 size);
// Places the object's rectangle with its top-left corner at `corner` (same measure as a centre).
engine::RectTransform* PlaceByCorner(engine::GameObject* o, engine::Vec2 corner, engine::Vec2 size);

}  // namespace marblix
