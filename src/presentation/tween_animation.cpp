#include "presentation/tween_animation.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace marblix {

namespace {
constexpr float kPi = 3.14159265f;
}

engine::Transform* TweenAnimation::Target() {
    if (_target) return _target;
    engine::GameObject* obj = targetPath.empty() ? &gameObject() : gameObject().Find(targetPath);
    if (!obj) return nullptr;
    _target = &obj->transform();
    _restPosition = _target->localPosition;
    _restScale = _target->localScale;
    return _target;
}

void TweenAnimation::Play() {
    if (_playing || !Target()) return;
    _playing = true;
    if (_tween)
        _tween.Play();
    else
        Hop();
}

void TweenAnimation::Pause() {
    _playing = false;
    _tween.Pause();
    if (!Target()) return;
    _target->localPosition = _restPosition;
    _target->localScale = _restScale;
}

void TweenAnimation::Hop() {
    engine::Handle<TweenAnimation> self(this);
    _tween = engine::DOFloat(
                 0, 1, period,
                 [self](float t) {
                     if (TweenAnimation* a = self.Get()) a->Pose(t);
                 },
                 &gameObject())
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     TweenAnimation* a = self.Get();
                     if (a && a->_playing) a->Hop();
                 });
}

void TweenAnimation::Pose(float phase_) {
    // Up and down on a sine; the squash peaks at the landing, where the hop starts and ends.
    const float lift = std::sin(phase_ * kPi);
    const float land = std::pow(1 - lift, 4.0f);
    _target->localPosition = _restPosition + engine::Vec3(0, height * lift, 0);
    _target->localScale = {_restScale.x * (1 + squash * land), _restScale.y * (1 - squash * land), _restScale.z};
}

}  // namespace marblix
