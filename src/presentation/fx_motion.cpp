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
    _basePosition = transform().localPosition;
    _baseScale = transform().localScale;
    std::vector<engine::SpriteRenderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (auto* r : found) _renderers.emplace_back(r, r->color.a);
    _lastPosition = Anchor();
    Apply();
}

engine::Vec3 FxMotion::Anchor() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->position() : engine::Vec3{};
}

bool FxMotion::Resting(float dt) {
    const engine::Vec3 at = Anchor();
    if (engine::Input::AnythingPressed() || !(at == _lastPosition)) {
        _resting = false;
        _played = 0;
    }
    _lastPosition = at;
    if (!_resting) {
        _played += dt;
        if (_played < restAfter) return false;
        // Back to the first pose; that changed picture is the last frame drawn until woken.
        _resting = true;
        _rested = 0;
        t_ = 0;
        Apply();
        return true;
    }
    _rested += dt;
    if (replayAfter > 0 && _rested >= replayAfter) {
        _resting = false;
        _played = 0;
        return false;
    }
    // Asleep until a press (which wakes the loop by itself) or the time to play again.
    if (replayAfter > 0 && engine::Time::timeScale() > 0)
        engine::FrameDemand::WakeIn((replayAfter - _rested) / engine::Time::timeScale());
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
    const float k = loopSeconds > 0 ? std::fmod(t_, loopSeconds) : t_;
    if (!angleKeys.empty()) tr.localRotation = Sample(angleKeys, k);
    engine::Vec3 scale = _baseScale;
    if (!scaleKeys.empty()) scale = _baseScale * Sample(scaleKeys, k);
    if (turnsPerSecond != 0) {
        // A flat coin seen turning: its width follows the cosine, never quite vanishing.
        const float c = std::cos(t_ * turnsPerSecond * 2 * 3.14159265f);
        scale.x *= 0.3f + 0.7f * std::fabs(c);
    }
    tr.localScale = scale;
    if (bobHeight != 0)
        tr.localPosition = _basePosition + engine::Vec3(0, bobHeight * std::sin(t_ * bobSpeed * 2 * 3.14159265f), 0);
    if (!alphaKeys.empty()) {
        const float a = Sample(alphaKeys, k);
        for (auto& [r, own] : _renderers) r->color.a = own * a;
    }
}

}  // namespace marblix
