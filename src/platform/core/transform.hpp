#pragma once
// Position, rotation (degrees about z) and scale of a scene object, relative to its parent.
#include <string_view>

#include "platform/core/math.hpp"

namespace engine {

class GameObject;

// 2D affine map with a z offset: enough for a 2D game.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec3 ApplyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine operator*(const Affine& o) const;  // this after o
    Affine Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale = Vec3::One();

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Child by path "a/b", like GameObject::Find.
    Transform* Find(std::string_view path) const;
    int childCount() const;
    Transform* GetChild(int index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    GameObject& owner_;
};

}  // namespace engine
