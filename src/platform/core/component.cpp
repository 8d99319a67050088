/*
 * Connects a component to its object and, through that, to the world. The accessors go through
 * owner_, which GameObject::Attach sets after construction, so a component's constructor must not
 * use them. Routines live in the world's scheduler and are started and stopped there on the
 * component's behalf.
 */
#include "platform/core/component.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace engine {

Component::Component() : life_(std::make_shared<LifeToken>()) {}
// Handles share the token, so it can outlive the component and still tell them that it is gone.
Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name; }

RoutineId Component::StartRoutine(Routine routine) { return world().routines().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllRoutines() { world().routines().StopAllOf(this); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    ++world().changeCounter;
    // Before Awake has run only the flag changes; when the object becomes active, OnEnable follows
    // Awake if the flag is on.
    if (owner_->activeInHierarchy() && awoken_) {
        if (on)
            OnEnable();
        else
            OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && life_->alive && owner_->activeInHierarchy(); }

}  // namespace engine
