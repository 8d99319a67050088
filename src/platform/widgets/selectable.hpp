#pragma once
// Base of the pressable widgets: the interactable switch and the pressed and disabled looks, which
// tint (and shrink, while pressed) the widget's object and everything beneath it.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.80f, 0.80f, 0.84f, 1.0f};
    Color disabledColor{0.55f, 0.55f, 0.58f, 0.80f};
    float pressedScale = 0.95f;

    void Awake() override;  // makes sure the object has a RectTransform

    // Own switch and every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Looks for the given state of the canvas groups above.
    Color StateTint(bool groupsInteractable) const;
    float StateScale(bool groupsInteractable) const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDisable() override { pressed_ = false; }

protected:
    bool pressed_ = false;
};

}  // namespace engine
