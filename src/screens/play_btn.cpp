#include "screens/play_btn.hpp"

#include "platform/core/game_object.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace marblix {

void PlayBtn::OnPointerDown(engine::PointerEvent& e) {
    if (IsInteractable()) {
        if (!pressed && makePressed) pressed = makePressed();
        ShowSprite(pressed, true);
    }
    engine::Button::OnPointerDown(e);
}

void PlayBtn::OnPointerUp(engine::PointerEvent& e) {
    // Back to the normal picture even if the card stopped being pressable under the finger (the
    // carousel turned meanwhile): a card must never stay stuck in its pressed look.
    ShowSprite(normal, false);
    engine::Button::OnPointerUp(e);
}

void PlayBtn::ShowSprite(const engine::SpritePtr& sprite_, bool isPressed_) {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image || !sprite_) return;
    image->sprite = sprite_;
    image->SetNativeSize();
    if (engine::RectTransform* t = title.Get(); t && _titleMoved != isPressed_) {
        t->anchoredPosition = t->anchoredPosition + (isPressed_ ? titlePressedOffset : titlePressedOffset * -1.0f);
        _titleMoved = isPressed_;
    }
}

}  // namespace marblix
