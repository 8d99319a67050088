/*
 * Places objects by composing 2D affine maps up the parent chain. A Transform stores local values
 * only and asks its GameObject for the hierarchy. World values are worked out on each call rather
 * than cached, so a changed local field, here or in an ancestor, shows at once, at a cost that
 * grows with depth.
 */
#include "platform/core/transform.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"

namespace engine {

// Applies o first: a shift of 5 times a scale of 2 takes x = 1 to 7. The z offsets simply add.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A collapsed scale, such as x = 0, cannot be undone, so only the translation is reversed.
    if (std::fabs(det) < 1e-12f) return Affine{1, 0, 0, 1, -tx, -ty, -tz};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::parent() const {
    auto* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Affine Transform::LocalMatrix() const {
    float rad = localRotation * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * localScale.x;
    m.b = sn * localScale.x;
    m.c = -sn * localScale.y;
    m.d = cs * localScale.y;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    m.tz = localPosition.z;
    return m;
}

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (auto* p = owner_.parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    if (!owner_.parent()) return localPosition;
    return owner_.parent()->transform().WorldMatrix().Apply(localPosition);
}

void Transform::SetPosition(Vec3 world) {
    if (!owner_.parent()) {
        localPosition = world;
        return;
    }
    localPosition = owner_.parent()->transform().WorldMatrix().Inverse().Apply(world);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (auto* p = owner_.parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale.x;
        s.y *= p->transform().localScale.y;
        s.z *= p->transform().localScale.z;
    }
    return s;
}

Transform* Transform::Find(std::string_view path) const {
    auto* o = owner_.Find(path);
    return o ? &o->transform() : nullptr;
}
int Transform::childCount() const { return owner_.childCount(); }
Transform* Transform::GetChild(int index) const {
    auto* o = owner_.GetChild(index);
    return o ? &o->transform() : nullptr;
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_.SetSiblingIndex(0); }

}  // namespace engine
