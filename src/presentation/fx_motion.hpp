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

    float spin = 0;        // degrees per second, counter-clockwise
    Keys scaleKeys;        // uniform scale over time; none: the template's scale
    Keys alphaKeys;        // opacity of every sprite below, over time; none: unchanged
    Keys angleKeys;        // rotation in degrees over time (a swing); none: spin or unchanged
    float turnsPerSecond = 0;  // a coin turning about its upright axis
    float bobHeight = 0;       // up-down offset in world units
    float bobSpeed = 0;        // bobs per second
    float loopSeconds = 0;     // > 0: the key frames repeat with this period
    float runFor = 0;          // > 0: settle after this many seconds, so a still screen is not redrawn
    static constexpr double kLoopFps = 30;  // frame rate of an endless motion

    void Start() override;
    void Update() override;

    // Value of the keys at t: smooth between keys, held before the first and after the last.
    static float Sample(const Keys& keys_, float t_);

private:
    void Apply();
    float t_ = 0;
    engine::Vec3 basePosition_;
    engine::Vec3 baseScale_;
    std::vector<std::pair<engine::SpriteRenderer*, float>> renderers_;  // with their own opacity
};

}  // namespace marblix
