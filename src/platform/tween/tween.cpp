/*
 * Runs a single animated value from start to end and gives callers checked handles to it. Advance
 * uses up the delay, has Startup read the start value and fix the duration, then moves the
 * position on; Apply turns that position into a value for the setter. OnUpdate follows the setter,
 * and OnComplete follows at the end. The handle's methods go through Live, so a late call on a
 * reused tween changes nothing.
 */
#include "platform/tween/tween.hpp"

#include <cmath>
#include <utility>

#include "platform/tween/tween_manager.hpp"

namespace engine {

Tween::Tween() {
    // Room for the routes and punches a game typically runs, so that a reused tween starting up
    // mid-game does not allocate.
    constexpr std::size_t kPoints = 16;
    waypoints_.reserve(kPoints);
    path_.Reserve(kPoints, 6 * TweenPath::kDefaultResolution);
    punch_.Reserve(16);
}

// Returns every setting to its default for the next use. Clearing the functions also releases
// whatever they captured. The built path is left alone, since Startup builds it anew.
void Tween::Reset() {
    kind_ = Kind::Float;
    id_ = TweenId{};
    target_ = TweenTarget{};
    ease_ = kDefaultEase;
    updateType_ = UpdateType::Normal;
    independent_ = false;
    speedBased_ = false;
    delay_ = delayElapsed_ = 0;
    delayDone_ = false;
    setting_ = duration_ = position_ = 0;
    active_ = false;
    playing_ = true;
    started_ = complete_ = killPending_ = silent_ = false;
    ++serial_;
    fromF_ = toF_ = 0;
    start_ = end_ = change_ = Vec3{};
    waypoints_.clear();  // keeps its capacity for the next path
    pathType_ = PathType::Linear;
    resolution_ = TweenPath::kDefaultResolution;
    floatSetter_ = nullptr;
    getter_ = nullptr;
    setter_ = nullptr;
    onUpdate_ = onComplete_ = onKill_ = nullptr;
}

bool Tween::Startup() {
    // Set before anything can fail; from here on SetDelay and SetSpeedBased are ignored.
    started_ = true;
    if (kind_ != Kind::Float && !getter_) return false;
    float length = 0;
    switch (kind_) {
        case Kind::Float: length = std::fabs(toF_ - fromF_); break;
        case Kind::Move:
            start_ = getter_();
            change_ = end_ - start_;
            length = change_.Length();
            break;
        case Kind::Path:
            start_ = getter_();
            path_.Build(pathType_, start_, waypoints_, resolution_);
            length = path_.Length();
            break;
        case Kind::Punch:
            start_ = getter_();
            // The speed or duration setting is not consulted, so the punch must have been built
            // before this point.
            duration_ = punch_.Duration();
            return true;  // a punch always runs for its own duration
    }
    if (speedBased_) {
        // A speed of zero or less would never arrive; treat it as arriving at once.
        duration_ = setting_ > 0 ? length / setting_ : 0.0f;
    } else {
        duration_ = setting_;
    }
    // Written as a negated test so that NaN becomes zero too. A zero duration reads as fully
    // eased, so the first Apply writes the end value.
    if (!(duration_ > 0)) duration_ = 0;
    return true;
}

void Tween::Apply() {
    // Handled before the easing below because a punch is evaluated in seconds and eases each swing
    // itself.
    if (kind_ == Kind::Punch) {
        if (setter_) setter_(punch_.Evaluate(start_, position_));
        return;
    }
    const float e = EaseValue(ease_, position_, duration_);
    switch (kind_) {
        case Kind::Float:
            // Fully eased lands exactly on the end value, free of rounding.
            if (floatSetter_) floatSetter_(e >= 1 ? toF_ : fromF_ + (toF_ - fromF_) * e);
            break;
        case Kind::Move:
            if (setter_) setter_(e >= 1 ? end_ : start_ + change_ * e);
            break;
        case Kind::Path:
            if (setter_) setter_(path_.Evaluate(e));
            break;
        case Kind::Punch: break;
    }
}

// The first call decides whether the kill is silent; later ones change nothing. Clearing active_
// makes references expire at once, while the tween itself stays in place until it is removed.
void Tween::MarkKilled(bool silent) {
    if (killPending_) return;
    active_ = false;
    killPending_ = true;
    silent_ = silent;
}

void Tween::Advance(float step) {
    if (!delayDone_) {
        const float soaked = delayElapsed_ + step;
        // The comparison is strict, so with no delay a step of zero still does not start the
        // tween.
        if (!(soaked > delay_)) {
            delayElapsed_ = soaked;
            return;
        }
        // The delay is over; what is left of this step moves the tween already.
        delayElapsed_ = delay_;
        delayDone_ = true;
        // With a delay of 0.5, 0.4 already soaked up and a step of 0.3, the tween moves by 0.2.
        step = soaked - delay_;
    }
    if (!started_ && !Startup()) {
        MarkKilled(false);
        return;
    }
    position_ += step;
    if (duration_ <= 0 || position_ >= duration_) {
        // Cuts off any overshoot: 0.9 plus a step of 0.3 in a one-second tween becomes exactly 1.
        position_ = duration_;
        complete_ = true;
    }
    Apply();
    if (onUpdate_) onUpdate_();
    if (!active_) return;  // killed from its own OnUpdate: no completion
    if (complete_) {
        if (onComplete_) onComplete_();
        // Does nothing if OnComplete has already killed the tween.
        MarkKilled(false);
    }
}

void Tween::GotoEnd() {
    // complete_ is set before the callbacks run, so a callback that ends up here again returns at
    // once and OnComplete is not run twice.
    if (complete_) return;
    // A tween still waiting out its delay has to start first, or it would have no start value or
    // duration. If that fails, no value is written and no callback runs.
    if (!started_ && !Startup()) return;
    delayDone_ = true;
    position_ = duration_;
    complete_ = true;
    Apply();
    if (onUpdate_) onUpdate_();
    if (onComplete_) onComplete_();
}

// ---- TweenRef -------------------------------------------------------------------------------

Tween* TweenRef::Live() const { return (tween_ && tween_->serial_ == serial_ && tween_->active_) ? tween_ : nullptr; }

const Tween* TweenRef::Get() const { return Live(); }

TweenRef TweenRef::SetEase(Ease ease) const {
    if (Tween* t = Live()) t->ease_ = ease;
    return *this;
}

TweenRef TweenRef::SetDelay(float seconds) const {
    // Can still be changed while the delay is running. Negative values and NaN become zero.
    if (Tween* t = Live(); t && !t->started_) t->delay_ = seconds > 0 ? seconds : 0.0f;
    return *this;
}

TweenRef TweenRef::SetId(TweenId id) const {
    if (Tween* t = Live()) t->id_ = std::move(id);
    return *this;
}

TweenRef TweenRef::SetTarget(TweenTarget target) const {
    if (Tween* t = Live()) t->target_ = std::move(target);
    return *this;
}

TweenRef TweenRef::SetUpdate(UpdateType type, bool independent) const {
    if (Tween* t = Live()) {
        t->updateType_ = type;
        t->independent_ = independent;
    }
    return *this;
}

TweenRef TweenRef::SetSpeedBased(bool on) const {
    if (Tween* t = Live(); t && !t->started_ && t->kind_ != Tween::Kind::Punch) t->speedBased_ = on;
    return *this;
}

// Holds one function, so a second call replaces the first; the same goes for OnComplete and
// OnKill.
TweenRef TweenRef::OnUpdate(TweenCallback fn) const {
    if (Tween* t = Live()) t->onUpdate_ = std::move(fn);
    return *this;
}

TweenRef TweenRef::OnComplete(TweenCallback fn) const {
    if (Tween* t = Live()) t->onComplete_ = std::move(fn);
    return *this;
}

TweenRef TweenRef::OnKill(TweenCallback fn) const {
    if (Tween* t = Live()) t->onKill_ = std::move(fn);
    return *this;
}

void TweenRef::Pause() const {
    // Advance does not look at this flag, so its caller has to pass over paused tweens.
    if (Tween* t = Live()) t->playing_ = false;
}

void TweenRef::Play() const {
    if (Tween* t = Live()) t->playing_ = true;
}

int TweenRef::Kill(bool complete) const {
    Tween* t = Live();
    return t ? manager_->KillOne(*t, complete) : 0;
}

}  // namespace engine
