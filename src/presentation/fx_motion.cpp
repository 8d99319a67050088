/*
 * Poses an object from one clock, t_. Start records the base position, scale and opacities; Update
 * advances the clock and Apply computes the pose afresh from those bases, so nothing accumulates
 * from frame to frame. Motions with restAfter set, and no runFor, first pass through Resting,
 * which can hold the pose and ask for a later wake-up.
 */
#include "presentation/fx_motion.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/time.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/core/frame_demand.hpp"

namespace marblix {

float FxMotion::Sample(const Keys& keys_, float t_) {
    // 1 is neutral for both scale and opacity, which are multiplied by the result.
    if (keys_.empty()) return 1;
    if (t_ <= keys_.front().first) return keys_.front().second;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const auto& [t1, v1] = keys_[i];
        if (t_ <= t1) {
            const auto& [t0, v0] = keys_[i - 1];
            const float u = t1 > t0 ? (t_ - t0) / (t1 - t0) : 1;
            // Eases in and out: a quarter of the way, u = 0.25 gives s = 0.156, so values 1 and 2
            // yield 1.156.
            const float s = u * u * (3 - 2 * u);
            return v0 + (v1 - v0) * s;
        }
    }
    return keys_.back().second;
}

void FxMotion::Start() {
    basePosition_ = transform().localPosition;
    baseScale_ = transform().localScale;
    std::vector<engine::SpriteRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (auto* r : found) renderers_.emplace_back(r, r->color.a);
    // Seeded here so the first Update doesn't take the object's starting place for a move.
    lastPosition_ = Anchor();
    Apply();
}

engine::Vec3 FxMotion::Anchor() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->position() : engine::Vec3{};
}

bool FxMotion::Resting(float dt) {
    const engine::Vec3 at = Anchor();
    // While still playing, a press only restarts the count towards rest; t_ runs on without a
    // jump.
    if (engine::Input::AnythingPressed() || !(at == lastPosition_)) {
        resting_ = false;
        played_ = 0;
    }
    lastPosition_ = at;
    if (!resting_) {
        played_ += dt;
        if (played_ < restAfter) return false;
        // Back to the first pose; that changed picture is the last frame drawn until woken.
        resting_ = true;
        rested_ = 0;
        t_ = 0;
        Apply();
        return true;
    }
    rested_ += dt;
    if (replayAfter > 0 && rested_ >= replayAfter) {
        resting_ = false;
        played_ = 0;
        return false;
    }
    // Asleep until a press (which wakes the loop by itself) or the time to play again.
    if (replayAfter > 0 && engine::Time::timeScale() > 0)
        engine::FrameDemand::WakeIn((replayAfter - rested_) / engine::Time::timeScale());
    return true;
}

void FxMotion::Update() {
    if (runFor > 0 && t_ >= runFor) return;
    if (restAfter > 0 && runFor <= 0 && Resting(engine::Time::deltaTime())) return;
    t_ += engine::Time::deltaTime();
    // Clamped so the last pose is drawn at exactly runFor, after which Update returns early.
    if (runFor > 0 && t_ > runFor) t_ = runFor;
    Apply();
    // An endless bob or spin is smooth enough at 30 frames a second, at half the cost.
    if (engine::Time::timeScale() > 0) {
        if (runFor > 0)
            engine::FrameDemand::KeepAnimating();
        else
            engine::FrameDemand::PaceAt(kLoopFps);
    }
}

void FxMotion::Apply() {
    engine::Transform& tr = transform();
    if (spin != 0) tr.localRotation = std::fmod(spin * t_, 360.0f);
    // Only the key frames wrap: t_ = 2.5 with a 1-second loop samples 0.5, while turn and bob use
    // the unwrapped clock.
    const float k = loopSeconds > 0 ? std::fmod(t_, loopSeconds) : t_;
    if (!angleKeys.empty()) tr.localRotation = Sample(angleKeys, k);
    engine::Vec3 scale = baseScale_;
    if (!scaleKeys.empty()) scale = baseScale_ * Sample(scaleKeys, k);
    if (turnsPerSecond != 0) {
        // A flat coin seen turning: its width follows the cosine, never quite vanishing.
        const float c = std::cos(t_ * turnsPerSecond * 2 * 3.14159265f);
        // Width stays between 0.3 and 1 times the scale.
        scale.x *= 0.3f + 0.7f * std::fabs(c);
    }
    tr.localScale = scale;
    if (bobHeight != 0)
        tr.localPosition = basePosition_ + engine::Vec3(0, bobHeight * std::sin(t_ * bobSpeed * 2 * 3.14159265f), 0);
    if (!alphaKeys.empty()) {
        const float a = Sample(alphaKeys, k);
        for (auto& [r, own] : renderers_) r->color.a = own * a;
    }
}

}  // namespace marblix
