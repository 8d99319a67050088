/*
 * Maps between world units and screen pixels for an orthographic view centred on the camera's
 * position. Both point conversions use the scale from PixelsPerUnit, so one undoes the other, and
 * z passes through untouched.
 */
#include "platform/render/camera.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace engine {

// Takes one camera from each live root: a tagged, enabled one ends the search, otherwise the first
// found is returned. Null without a world or a camera.
Camera* Camera::main() {
    auto* w = World::Current();
    if (!w) return nullptr;
    Camera* any = nullptr;
    for (const auto& r : w->roots()) {
        if (r->IsDestroyed()) continue;
        if (auto* c = r->GetComponentInChildren<Camera>()) {
            if (c->gameObject().tag == "MainCamera" && c->enabled()) return c;
            if (!any) any = c;
        }
    }
    return any;
}

// A screen 1280 pixels high at size 6.4 gives 1280 / 12.8 = 100. The fallback of 1 keeps
// ScreenToWorldPoint from dividing by zero.
float Camera::PixelsPerUnit() const {
    const auto& w = world();
    return orthographicSize > 0 ? static_cast<float>(w.screenHeight) / (2.0f * orthographicSize) : 1.0f;
}

float Camera::aspect() const {
    const auto& w = world();
    return w.screenHeight > 0 ? static_cast<float>(w.screenWidth) / static_cast<float>(w.screenHeight) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const auto& w = world();
    float ppu = PixelsPerUnit();
    Vec3 c = transform().position();
    return {c.x + (screen.x - static_cast<float>(w.screenWidth) * 0.5f) / ppu,
            c.y + (screen.y - static_cast<float>(w.screenHeight) * 0.5f) / ppu, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const auto& w = world();
    float ppu = PixelsPerUnit();
    Vec3 c = transform().position();
    return {(p.x - c.x) * ppu + static_cast<float>(w.screenWidth) * 0.5f,
            (p.y - c.y) * ppu + static_cast<float>(w.screenHeight) * 0.5f, p.z};
}

}  // namespace engine
