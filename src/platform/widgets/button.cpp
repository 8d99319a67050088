/*
 * Pointer clicks go through Press, so both obey the same interactable check.
 */
#include "platform/widgets/button.hpp"

namespace engine {

std::function<void()> Button::clickSound;

void Button::OnPointerClick(PointerEvent&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    if (clickSound) clickSound();
    onClick.Invoke();
}

}  // namespace engine
