/*
 * Finds the 2D collider under a world point. Physics2D::OverlapPoint gathers the colliders below
 * the current world's live roots, and each enabled one tests the point in its own object's local
 * space.
 */
#include "platform/physics/collider2d.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace engine {

const std::string& Collider2D::tag() const { return gameObject().tag; }

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    // Edges count as inside: with size 1 and no offset, local x from -0.5 to 0.5 hits.
    Vec3 local = transform().InverseTransformPoint(Vec3{world.x, world.y, 0});
    return local.x >= offset.x - size.x / 2 && local.x <= offset.x + size.x / 2 && local.y >= offset.y - size.y / 2 &&
           local.y <= offset.y + size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    Vec3 local = transform().InverseTransformPoint(Vec3{world.x, world.y, 0});
    float dx = local.x - offset.x, dy = local.y - offset.y;
    return dx * dx + dy * dy <= radius * radius;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
    auto* w = World::Current();
    if (!w) return nullptr;
    std::vector<Collider2D*> all;
    for (const auto& r : w->roots())
        if (!r->IsDestroyed()) r->GetComponentsInChildren<Collider2D>(all);
    // Walked backwards, so the first hit is the latest in the hierarchy.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->enabled() && (*it)->OverlapPoint(world)) return *it;
    return nullptr;
}

}  // namespace engine
