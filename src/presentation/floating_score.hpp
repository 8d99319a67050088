#pragma once
// A vanished group's points: they rise from the group in the colour of its balls and fade out.
#include "rules/board_types.hpp"
#include "platform/core/component.hpp"

namespace engine {
class TextMesh;
}

namespace marblix {

class FloatingScore : public engine::Component {
public:
    engine::TextMesh* text = nullptr;  // on the child "FloatingText"
    float floatingTime = 1.5f;
    float floatingDistance = 0.5f;
    float time = 0;

    static constexpr float FADE_STEP = 0.035f;

    void Initialize(int score, ItemColor color_);

    // The text colour of each ball colour.
    static engine::Color TextColor(ItemColor color_, engine::Color fallback_);
};

}  // namespace marblix
