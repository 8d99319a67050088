#pragma once
// Tweens on scene objects, run by the current world's tween manager. Each dies with its object.
#include <span>

#include "platform/core/math.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_path.hpp"

namespace engine {

class Transform;
class TweenManager;

// The current world's manager.
TweenManager& Tweens();

TweenRef DOMove(Transform& t, Vec3 worldEnd, float duration);
TweenRef DOLocalMove(Transform& t, Vec3 localEnd, float duration);
TweenRef DOScale(Transform& t, Vec3 end, float duration);
// Through waypoints in world space, starting from where the object is when the tween starts.
TweenRef DOPath(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type = PathType::Linear,
                int resolution = 10);
TweenRef DOLocalPath(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type = PathType::Linear,
                     int resolution = 10);
TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A float from-to; with an owner, the tween dies with the owner's object.
TweenRef DOFloat(float from, float to, float duration, FloatSetter setter, const class GameObject* owner = nullptr);

int KillTweens(const TweenId& id, bool complete = false);
bool IsTweening(const TweenId& id);

}  // namespace engine
