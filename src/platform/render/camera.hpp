#pragma once
// Orthographic camera: orthographicSize is half the visible height in world units.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 6.4f;
    Color backgroundColor = Color::Hex(0x1B1640);

    // The first active camera on an object tagged "MainCamera", else any active camera.
    static Camera* main();

    // Screen pixels with the origin at the bottom-left.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float PixelsPerUnit() const;
    float aspect() const;
};

}  // namespace engine
