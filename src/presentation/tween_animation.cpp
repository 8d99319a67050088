/*
 * Makes a transform hop by chaining one-shot tweens: Play starts or resumes the tween, each step
 * poses the target, and each completion starts the next hop while playing. Target records the rest
 * pose that every pose is computed from and that Pause restores.
 */
#include "presentation/tween_animation.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace marblix {

namespace {
constexpr float kPi = 3.14159265f;
}

// The transform and its rest pose are recorded on the first successful lookup and kept; a failed
// lookup is tried again on the next call.
engine::Transform* TweenAnimation::Target() {
    if (target_) return target_;
    engine::GameObject* obj = targetPath.empty() ? &gameObject() : gameObject().Find(targetPath);
    if (!obj) return nullptr;
    target_ = &obj->transform();
    restPosition_ = target_->localPosition;
    restScale_ = target_->localScale;
    return target_;
}

void TweenAnimation::Play() {
    if (playing_ || !Target()) return;
    playing_ = true;
    if (tween_)
        tween_.Play();
    else
        Hop();
}

void TweenAnimation::Pause() {
    playing_ = false;
    tween_.Pause();
    if (!Target()) return;
    target_->localPosition = restPosition_;
    target_->localScale = restScale_;
}

void TweenAnimation::Hop() {
    // The callbacks reach the component through a handle and check it, because the tween may
    // outlast it.
    engine::Handle<TweenAnimation> self(this);
    tween_ = engine::DOFloat(
                 0, 1, period,
                 [self](float t) {
                     if (TweenAnimation* a = self.Get()) a->Pose(t);
                 },
                 &gameObject())
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     TweenAnimation* a = self.Get();
                     if (a && a->playing_) a->Hop();
                 });
}

void TweenAnimation::Pose(float phase_) {
    // Up and down on a sine; the squash peaks at the landing, where the hop starts and ends.
    const float lift = std::sin(phase_ * kPi);
    // At mid-hop lift is 1 and land 0. At either end land is 1, so a squash of 0.08 gives 1.08
    // times the width and 0.92 times the height.
    const float land = std::pow(1 - lift, 4.0f);
    target_->localPosition = restPosition_ + engine::Vec3(0, height * lift, 0);
    target_->localScale = {restScale_.x * (1 + squash * land), restScale_.y * (1 - squash * land), restScale_.z};
}

}  // namespace marblix
