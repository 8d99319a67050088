#pragma once
// One decimal place of the score: a wheel of ten digit panels that rolls forward and wraps around.
// Wheels are chained from the ones digit upwards; a wheel turning from 9 past 0 rolls the next one on.
//
// Layout the thresholds assume: the wheel's window is one panel (HEIGHT) tall; `contentPanel` and
// `gridPanel` hang from the window's top edge; the ten panels lie in `gridPanel` one HEIGHT apart,
// digit 0 at the top. The wheel shows digit k when the content has moved up k * HEIGHT.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween_id.hpp"

namespace engine {
class RectTransform;
}

namespace marblix {

class InfiniteScollView : public engine::Component {
public:
    static constexpr float HEIGHT = 80.0f;
    // The content wraps once it has moved past the last panel (a little slack against rounding).
    static constexpr float WRAP_TOP = 721.0f;

    float SPEED_MODIFIER = 2;
    float SPEED = 0.2f;  // seconds per step of the current roll
    engine::Handle<engine::RectTransform> contentPanel;
    engine::Handle<engine::RectTransform> gridPanel;
    std::vector<engine::Handle<engine::RectTransform>> items;       // as laid out, each named by its digit
    engine::Handle<InfiniteScollView> biggerView;                   // the next higher place, or none
    std::vector<engine::Handle<engine::RectTransform>> itemPanels;  // current order, first to last
    engine::TweenId id;                                             // the running roll, none at rest
    float lastPosY = 0;
    float destinationY = 0;

    void Awake() override;

    // Shows a score at once (a resumed or preset game); call on the ones wheel at its start position.
    void Initialize(int score_);
    // Rolls forward by score_ steps; appends during a roll merge into one roll.
    void AppendScore(int score_);

    void DOFloatUpdate(float value);
    void OnChanged();
    void Reset();

    bool IsRolling() const { return !id.IsNone(); }
    // The digit in the window now (the panel nearest its top edge); -1 without panels.
    int ShownDigit() const;

private:
    void EnsurePanels();
};

}  // namespace marblix
