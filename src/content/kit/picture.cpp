/*
 * Adds an Image component showing named art; the Add variants first create the child node that
 * carries it. The size passed on is also the size the sprite is requested at, so it should match
 * the rectangle.
 */
#include "content/kit/picture.hpp"

#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace marblix {

engine::Image* ShowPicture(engine::GameObject* o, const std::string& art, engine::Vec2 size, bool raycast) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = UiSprite(art, size);
    image->raycastTarget = raycast;
    return image;
}

engine::Image* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& art,
                          engine::Vec2 centre, engine::Vec2 size, bool raycast) {
    return ShowPicture(UiNode(parent, name, centre, size), art, size, raycast);
}

engine::Image* AddCentredPicture(engine::GameObject* parent, const std::string& name, const std::string& art,
                                 engine::Vec2 size, engine::Color standIn) {
    engine::GameObject* o = UiNode(parent, name);
    engine::Image* image = ShowPicture(o, art, size);
    if (!image->sprite) image->color = standIn;
    // Only the size is set, which leaves the node where a new rectangle starts, in the parent's
    // middle.
    RectOf(o)->sizeDelta = size;
    return image;
}

}  // namespace marblix
