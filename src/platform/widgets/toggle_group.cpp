/*
 * Keeps handles to the toggles that registered and enforces the choice among them by calling their
 * Set, which in turn asks the group whether switching off is allowed.
 */
#include "platform/widgets/toggle_group.hpp"

#include <algorithm>

#include "platform/widgets/toggle.hpp"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    for (auto& h : toggles_)
        if (h.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out handles whose toggle is gone.
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(), [t](const Handle<Toggle>& h) { return !h || h.Get() == t; }),
        toggles_.end());
}

// Gives a separate list, so a listener that makes a toggle join or leave does not disturb a loop
// over it.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : toggles())
        if (t != toggle && t->isOn()) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherOn(const Toggle* toggle) const {
    for (Toggle* t : toggles())
        if (t != toggle && t->isOn()) return true;
    return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Lifted for the loop, because Set would refuse to turn off the last one on.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    auto list = toggles();
    if (list.empty()) return;
    if (!allowSwitchOff && !AnyTogglesOn()) list.front()->SetIsOn(true);
    // More than one on (set up that way): keep the first.
    bool seen = false;
    // With the second and third on, the second stays and the third goes off, which Set permits
    // because another is still on.
    for (Toggle* t : list) {
        if (!t->isOn()) continue;
        if (seen) t->SetIsOn(false);
        seen = true;
    }
}

}  // namespace engine
