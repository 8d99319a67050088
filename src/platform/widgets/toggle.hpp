#pragma once
// An on/off widget; in a ToggleGroup at most one is on (tabs, choices).
#include "platform/core/handle.hpp"
#include "platform/widgets/selectable.hpp"
#include "platform/widgets/ui_event.hpp"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;     // shown while on (a check mark, a lit tab)
    Handle<Graphic> offGraphic;  // shown while off, optional
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes. In a group that may not be switched off, the last
    // toggle that is on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.Get(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEvent& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
