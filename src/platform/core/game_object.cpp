/*
 * Keeps the scene tree, in which an object owns its components and children and the world owns the
 * roots. Activity is worked out by walking up the parents, and a change of it is passed down as
 * Awake, OnEnable and OnDisable calls. Attaching, reparenting, reordering and switching objects on
 * or off raise the world's changeCounter. MarkDestroyed only marks a subtree as dead and frees
 * nothing.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>

#include "platform/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), world_(world), transform_(*this), life_(std::make_shared<LifeToken>()) {}

GameObject::~GameObject() {
    life_->alive = false;
    // All tokens go dead before the first component is freed, so a handle used during the teardown
    // already reads as empty.
    for (auto& c : components_) c->life_->alive = false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ++world_.changeCounter;
    if (activeInHierarchy() && !destroyed_) {
        // Set before the call, so that switching the object off and on inside Awake cannot run
        // Awake again.
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component, so both are checked again.
        if (raw->enabled_ && !raw->IsDestroyed()) raw->OnEnable();
    }
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        // For "a/b" the first round looks for "a" and leaves "b", which has no slash and is the
        // last. An empty path gives this object itself.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag changes but the effective state does not, so nobody is
    // notified.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    ++world_.changeCounter;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !destroyed_) NotifyActiveChanged(nowActive);
}

void GameObject::NotifyActiveChanged(bool nowActive) {
    // Children whose own flag is off did not change.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && !c->IsDestroyed()) c->OnEnable();
        } else {
            c->StopAllRoutines();  // deactivation ends routines for good
            if (c->awoken_ && c->enabled_) c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_ && !ch->destroyed_) ch->NotifyActiveChanged(nowActive);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Read before the move, since both values depend on the old parent.
    Vec3 worldPos = transform_.position();
    Vec3 worldScale = transform_.lossyScale();
    // Ownership passes through this local, which keeps the object alive between leaving one list
    // and joining the next.
    auto self = world_.ReleaseFromParent(this);
    if (!self) return;
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_.AdoptRoot(std::move(self));
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        if (parent) {
            Vec3 ps = parent->transform_.lossyScale();
            // World scale is divided by the new parent's: 6 under a parent of 2 gives a local 3. A
            // parent scale of 0 gives 0 instead of a division by zero.
            transform_.localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                     ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            transform_.localScale = worldScale;
        }
    }
    ++world_.changeCounter;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index].get();
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    int cur = SiblingIndex();
    if (cur < 0) return;
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // Clamped after the removal: with four siblings three are left, so an index of 9 becomes 3,
    // the end of the list.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    ++world_.changeCounter;
}

void GameObject::MarkDestroyed() {
    // An object already marked has had its subtree marked too, so the walk can stop here.
    if (destroyed_) return;
    destroyed_ = true;
    life_->alive = false;
    for (auto& c : components_) c->life_->alive = false;
    for (auto& ch : children_) ch->MarkDestroyed();
}

}  // namespace engine
