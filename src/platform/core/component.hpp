#pragma once
// Base of every behaviour attached to a scene object.
#include <memory>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/pointer_event.hpp"
#include "platform/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Drawable;
class World;

using RoutineId = long long;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    // Lifecycle, called by the world. What a component can count on (tests/platform/core/):
    //  - Awake runs once, and OnEnable after it, inside AddComponent when the object is active in
    //    the hierarchy; on an inactive object both wait until it becomes active.
    //  - OnEnable and OnDisable pair up each time the component becomes, or stops being, active
    //    and enabled (SetEnabled, SetActive of it or an ancestor); a child switched off by itself
    //    hears nothing when its parent changes.
    //  - Start runs once, before the first Update, and only while enabled. In a scene being loaded
    //    every Awake comes before any Start. A component made during a frame starts before that
    //    frame's LateUpdate and has its first Update and LateUpdate in the next frame.
    //  - Destroy is deferred: from the call on, the component (and an object's components and
    //    children) gets no more calls and no lookup finds it; at the end of the frame each one
    //    still enabled hears OnDestroy exactly once, and what OnDestroy destroys goes in the same
    //    frame. Its routines end with it.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Pointer handlers, called by the UI event system on its raycast targets.
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual bool HandlesPointer() const { return false; }

    // Rendering hook: components that draw return themselves.
    virtual Drawable* AsDrawable() { return nullptr; }

    // Frame routines run on this component and stop when it or its object goes.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return !life_->alive; }
    const LifeRef& Life() const { return life_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    LifeRef life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    long long startedInLatePassOfFrame_ = -1;
};

}  // namespace engine
