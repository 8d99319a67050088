/*
 * Declares the node of the scene tree and holds its templated component calls. AddComponent builds
 * a component and passes it to Attach, which takes ownership and may run its first callbacks
 * before the caller gets the pointer. The lookups use dynamic_cast, so asking for a base class
 * also finds what derives from it, and they skip components whose life token is dead.
 */
#pragma once
// A scene object: a name, a tag, an active flag, a transform and components; owns its children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/transform.hpp"

namespace engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    // The returned pointer does not own the component, which components_ keeps. Code that holds on
    // to it for longer should use a Handle.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // With several matches, the one attached first is returned.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->life_->alive)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Searches depth first: this object, then each child's whole subtree in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (!ch->destroyed_)
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to out without clearing it. Only the object's activity is tested, so disabled
    // components are included.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (c->life_->alive)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (!ch->destroyed_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    // The raw list, which can still hold components already marked as destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Descendant by path of names, "a/b/c".
    GameObject* Find(std::string_view path) const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    GameObject* parent() const { return parent_; }
    // A null parent makes this a root. With worldPositionStays the local position and scale are
    // recomputed to keep the world ones; otherwise the local values stay and the object may jump.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Counts children that are marked as destroyed but not yet removed.
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool IsDestroyed() const { return destroyed_; }
    const LifeRef& Life() const { return life_; }
    bool persistent() const { return persistent_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void MarkDestroyed();
    void NotifyActiveChanged(bool nowActive);

    World& world_;
    Transform transform_;
    LifeRef life_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Does not own. The owning pointer sits in the parent's children_, or in the world's roots_
    // when this is null.
    GameObject* parent_ = nullptr;
    // This object's own flag; activeInHierarchy also needs every ancestor's to be on.
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
};

}  // namespace engine
