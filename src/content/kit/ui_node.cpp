/*
 * Creates canvas objects and converts the kit's measures, y down from the parent's top-left
 * corner, to the engine's, where y runs up.
 */
#include "content/kit/ui_node.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace marblix {

// Gets or adds, so repeated calls keep working on the same rectangle.
engine::RectTransform* RectOf(engine::GameObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    return rt ? rt : o->AddComponent<engine::RectTransform>();
}

engine::GameObject* UiNode(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent->world().CreateObject(name, parent);
    RectOf(o);
    return o;
}

engine::GameObject* UiNode(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                           engine::Vec2 size) {
    engine::GameObject* o = UiNode(parent, name);
    PlaceAt(o, centre, size);
    return o;
}

void PlaceAt(engine::GameObject* o, engine::Vec2 centre, engine::Vec2 size) {
    // Anchored to the parent's top-left, {0, 1}; a centre of (100, 40) becomes the offset (100,
    // -40).
    RectOf(o)->Place({0, 1}, {centre.x, -centre.y}, size);
}

engine::RectTransform* PlaceByCorner(engine::GameObject* o, engine::Vec2 corner, engine::Vec2 size) {
    engine::RectTransform* rt = RectOf(o);
    // The final {0, 1} moves the pivot to the object's own top-left, so the offset places that
    // corner instead of the centre.
    rt->Place({0, 1}, {corner.x, -corner.y}, size, {0, 1});
    return rt;
}

}  // namespace marblix
