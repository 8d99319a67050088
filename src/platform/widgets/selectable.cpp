/*
 * Keeps a pressed flag from pointer events and combines it with the interactable switch and the
 * canvas groups' state into a tint and a scale.
 */
#include "platform/widgets/selectable.hpp"

#include "platform/core/game_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

void Selectable::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    auto* rt = gameObject().GetComponent<RectTransform>();
    return !rt || rt->Placement().interactable;
}

Color Selectable::StateTint(bool groupsInteractable) const {
    // Disabled wins over pressed, so switching off a held widget shows at once.
    if (!interactable || !groupsInteractable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

float Selectable::StateScale(bool groupsInteractable) const {
    return (pressed_ && interactable && groupsInteractable) ? pressedScale : 1.0f;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

// Does not ask IsInteractable, else a widget switched off while held would stay pressed.
void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }

}  // namespace engine
