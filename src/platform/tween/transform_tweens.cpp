/*
 * Creates tweens that animate a transform's position, scale or path, or a plain float. Each
 * transform function hands the current world's manager a target, a getter, a setter and the end
 * values. The getter is not called until the tween starts, so the start value is the one the
 * object has once any delay is over.
 */
#include "platform/tween/transform_tweens.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween_manager.hpp"

namespace engine {

namespace {
// Pairs the object's address with its life. The getters and setters hold the transform by
// reference, so a tween must not run them after that life has ended.
TweenTarget TargetOf(Transform& t) { return TweenTarget{&t, t.gameObject().Life()}; }
}  // namespace

// Dereferences the current world unchecked, so one must exist before any function here is called.
TweenManager& Tweens() { return World::Current()->tweens(); }

TweenRef DOMove(Transform& t, Vec3 worldEnd, float duration) {
    return Tweens().Move(
        TargetOf(t), [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, worldEnd, duration);
}

TweenRef DOLocalMove(Transform& t, Vec3 localEnd, float duration) {
    return Tweens().Move(
        TargetOf(t), [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, localEnd, duration);
}

TweenRef DOScale(Transform& t, Vec3 end, float duration) {
    return Tweens().Move(
        TargetOf(t), [&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; }, end, duration);
}

TweenRef DOPath(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type, int resolution) {
    return Tweens().Path(
        TargetOf(t), [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, waypoints, duration, type,
        resolution);
}

TweenRef DOLocalPath(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type, int resolution) {
    return Tweens().Path(
        TargetOf(t), [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, waypoints, duration, type,
        resolution);
}

TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Tweens().Punch(
        TargetOf(t), [&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; }, punch, duration, vibrato,
        elasticity);
}

TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Works on the local position, so the swings are measured in the parent's space and move along
    // with the parent.
    return Tweens().Punch(
        TargetOf(t), [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, punch, duration, vibrato,
        elasticity);
}

TweenRef DOFloat(float from, float to, float duration, FloatSetter setter, const GameObject* owner) {
    TweenRef r = Tweens().Float(from, to, duration, std::move(setter));
    // The target is attached after creation because Float takes none. Without an owner nothing
    // ties the tween to an object, so what the setter captures must outlive it.
    if (owner) r.SetTarget(TweenTarget{owner, owner->Life()});
    return r;
}

int KillTweens(const TweenId& id, bool complete) { return Tweens().Kill(id, complete); }
bool IsTweening(const TweenId& id) { return Tweens().IsTweening(id); }

}  // namespace engine
