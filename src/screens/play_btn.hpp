#pragma once
// A mode card of the Home carousel: a button that shows its pressed picture while a finger is on it.
#include <functional>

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
    // Makes `pressed` on the first press: a card's pressed picture is seldom seen, and the two
    // cards' would hold 420 kB of pixels from the moment Home opens.
    std::function<engine::SpritePtr()> makePressed;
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
