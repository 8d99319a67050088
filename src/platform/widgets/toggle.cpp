/*
 * Holds an on/off value whose changes, from clicks, code or the group, pass through Set, which
 * checks the group's rule, stores the value, turns siblings off, updates the graphics and then
 * fires the event.
 */
#include "platform/widgets/toggle.hpp"

#include "platform/widgets/graphic.hpp"
#include "platform/widgets/toggle_group.hpp"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(this)) return;  // the group keeps one on
    // Must come before the group is told: a sibling may switch off only if AnyOtherOn already
    // finds this toggle on.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_.Reset(g);
    if (g) {
        g->Register(this);
        // A toggle that joins while on wins over the one that was on.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::ShowState() {
    if (Graphic* on = graphic.Get()) on->SetEnabled(isOn_);
    if (Graphic* off = offGraphic.Get()) off->SetEnabled(!isOn_);
}

void Toggle::Start() { ShowState(); }
void Toggle::LateUpdate() { ShowState(); }  // graphics may be assigned after the value

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
