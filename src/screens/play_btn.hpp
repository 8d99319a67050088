#pragma once
// A mode card of the Home carousel: a button that shows its pressed picture while a finger is on it.
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/widgets/button.hpp"

namespace engine {
class RectTransform;
}

namespace marblix {

class PlayBtn : public engine::Button {
public:
    engine::SpritePtr normal;
    engine::SpritePtr pressed;
    // The card's title, moved down with the face of the pressed picture (optional).
    engine::Handle<engine::RectTransform> title;
    engine::Vec2 titlePressedOffset{0, -8};

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    void ShowSprite(const engine::SpritePtr& sprite_, bool isPressed_);
    bool _titleMoved = false;
};

}  // namespace marblix
