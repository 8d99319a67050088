/*
 * Builds overlays from the top down: a root canvas in the current world, then children created in
 * their parent's world, then a coloured image on any of them. OverlayLayer alone can return null,
 * so callers check the root before passing it on, as the other helpers dereference what they are
 * given.
 */
#include "platform/sdk/overlay_parts.hpp"

#include "platform/core/world.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

GameObject* OverlayLayer(const char* name, int sortingOrder) {
    World* w = World::Current();
    if (!w) return nullptr;
    EventSystem::Install(*w);
    GameObject* root = w->CreateObject(name);
    w->DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

GameObject* OverlayNode(GameObject* parent, const char* name) {
    GameObject* obj = parent->world().CreateObject(name, parent);
    obj->AddComponent<RectTransform>();
    return obj;
}

GameObject* OverlayPart(GameObject* parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot) {
    GameObject* obj = parent->world().CreateObject(name, parent);
    obj->AddComponent<RectTransform>()->Place(anchor, offset, size, pivot);
    return obj;
}

Image* OverlayFill(GameObject* obj, Color color, bool raycast) {
    auto* img = obj->AddComponent<Image>();
    img->color = color;
    // Set in both cases, so the result does not depend on Image's own default.
    img->raycastTarget = raycast;
    return img;
}

}  // namespace engine
