#pragma once
// Procedural motion of an effect's pictures: spin, scale and fade along key frames, a coin's turn
// about its upright axis, a gentle bob. Effects set it up on their templates.
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {
class SpriteRenderer;
}

namespace marblix {

class FxMotion : public engine::Component {
public:
    using Keys = std::vector<std::pair<float, float>>;  // (seconds, value), in time order

    float spin = 0;            // degrees per second, counter-clockwise
    Keys scaleKeys;            // uniform scale over time; none: the template's scale
    Keys alphaKeys;            // opacity of every sprite below, over time; none: unchanged
    Keys angleKeys;            // rotation in degrees over time (a swing); none: spin or unchanged
    float turnsPerSecond = 0;  // a coin turning about its upright axis
    float bobHeight = 0;       // up-down offset in world units
    float bobSpeed = 0;        // bobs per second
    float loopSeconds = 0;     // > 0: the key frames repeat with this period
    float runFor = 0;          // > 0: settle after this many seconds, so a still screen is not redrawn
    // An endless motion that draws attention (a pointing hand): > 0, it plays this many seconds (best a
    // whole number of loops), then rests in its first pose, so a waiting screen is not redrawn. It plays
    // again when the player presses anything or the object moves, and after replayAfter seconds of rest.
    float restAfter = 0;
    float replayAfter = 0;                  // > 0: resting this long (game seconds) without a press plays it again
    static constexpr double kLoopFps = 30;  // frame rate of an endless motion

    void Start() override;
    void Update() override;

    // Value of the keys at t: smooth between keys, held before the first and after the last.
    static float Sample(const Keys& keys_, float t_);

private:
    void Apply();
    // restAfter's bookkeeping for this frame; true while the motion rests.
    bool Resting(float dt);
    // Where the motion is drawn from: its parent's place (the motion itself moves the object).
    engine::Vec3 Anchor() const;
    float t_ = 0;
    float _played = 0;  // seconds played since last woken
    float _rested = 0;  // seconds at rest
    bool _resting = false;
    engine::Vec3 _lastPosition;  // Anchor() when last seen
    engine::Vec3 _basePosition;
    engine::Vec3 _baseScale;
    std::vector<std::pair<engine::SpriteRenderer*, float>> _renderers;  // with their own opacity
};

}  // namespace marblix
