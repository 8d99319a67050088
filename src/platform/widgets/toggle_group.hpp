#pragma once
// Keeps at most one of its toggles on; unless allowSwitchOff, exactly one once it has started.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off (each fires its event).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;  // the first that is on
    void SetAllTogglesOff(bool notify = true);
    // With switching off not allowed and none on, turns the first on.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    bool AnyOtherOn(const Toggle* t) const;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
