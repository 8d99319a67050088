#pragma once
// 2D colliders for point hit tests; a collider carries its object's tag.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset;
    virtual bool OverlapPoint(Vec2 world) const = 0;
    const std::string& tag() const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 world) const override;
};

class Physics2D {
public:
    // The collider under a world point, or none; later objects in the hierarchy win.
    static Collider2D* OverlapPoint(Vec2 world);
};

}  // namespace engine
