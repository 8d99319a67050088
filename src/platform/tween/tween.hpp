#pragma once
// One tween: steps its own time, turns it into eased progress, and hands values to a setter.
// It never owns what it animates; it reads and writes through the getter and setter it was given.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/tween/easing.hpp"
#include "platform/tween/punch.hpp"
#include "platform/tween/tween_id.hpp"
#include "platform/tween/tween_path.hpp"
#include "platform/tween/tween_target.hpp"

namespace engine {

class TweenManager;

// Which of the frame's update passes advances a tween.
enum class UpdateType { Normal, Late, Fixed };

using TweenCallback = std::function<void()>;
using FloatSetter = std::function<void(float)>;
using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(Vec3)>;

class Tween {
public:
    enum class Kind { Float, Move, Path, Punch };

    Tween();

    Kind kind() const { return kind_; }
    const TweenId& Id() const { return id_; }
    const TweenTarget& Target() const { return target_; }
    Ease GetEase() const { return ease_; }
    UpdateType GetUpdateType() const { return updateType_; }
    bool IsIndependent() const { return independent_; }
    bool IsSpeedBased() const { return speedBased_; }
    float Delay() const { return delay_; }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return playing_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    float Elapsed() const { return position_; }
    // Seconds; for a speed-based tween the given speed until startup works the duration out.
    float Duration() const { return duration_; }
    // Only meaningful once started.
    const TweenPath& Path() const { return path_; }
    const engine::Punch& PunchCurve() const { return punch_; }

private:
    friend class TweenManager;
    friend class TweenRef;

    void Reset();
    // Soaks up any delay, starts on the first real step, applies the value and runs the callbacks.
    void Advance(float step);
    // Jumps to the end: value, OnUpdate, OnComplete (unless already complete).
    void GotoEnd();
    bool Startup();
    void Apply();
    void MarkKilled(bool silent);

    Kind kind_ = Kind::Float;
    TweenId id_;
    TweenTarget target_;
    Ease ease_ = kDefaultEase;
    UpdateType updateType_ = UpdateType::Normal;
    bool independent_ = false;
    bool speedBased_ = false;

    float delay_ = 0;
    float delayElapsed_ = 0;
    bool delayDone_ = false;
    float setting_ = 0;  // the duration, or the speed when speed-based
    float duration_ = 0;
    float position_ = 0;

    bool active_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killPending_ = false;  // inactive, to be removed (and OnKill run) when the manager next can
    bool silent_ = false;       // removed because its target died: no callbacks at all
    std::uint32_t serial_ = 0;  // bumped on reuse so stale references read as expired

    float fromF_ = 0, toF_ = 0;
    Vec3 start_{}, end_{}, change_{};
    std::vector<Vec3> waypoints_;
    PathType pathType_ = PathType::Linear;
    int resolution_ = TweenPath::kDefaultResolution;
    TweenPath path_;
    engine::Punch punch_;

    FloatSetter floatSetter_;
    Vec3Getter getter_;
    Vec3Setter setter_;
    TweenCallback onUpdate_, onComplete_, onKill_;
};

// The caller's handle on a tween, for setting it up after creation and for stopping it later.
// Reads as expired once the tween is gone, even if its slot has been reused. Everything is a no-op
// on an expired or empty reference. Must not outlive its manager.
class TweenRef {
public:
    TweenRef() = default;

    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    const Tween* Get() const;

    TweenRef SetEase(Ease ease) const;  // ignored by punches, whose swings always ease out
    TweenRef SetDelay(float seconds) const;
    TweenRef SetId(TweenId id) const;
    TweenRef SetTarget(TweenTarget target) const;
    // independent: advance by real time, so the tween runs on while game time is stopped.
    TweenRef SetUpdate(UpdateType type, bool independent = false) const;
    // The number given as the duration is a speed in units per second (ignored by punches).
    TweenRef SetSpeedBased(bool on = true) const;
    TweenRef OnUpdate(TweenCallback fn) const;
    TweenRef OnComplete(TweenCallback fn) const;
    TweenRef OnKill(TweenCallback fn) const;

    void Pause() const;
    void Play() const;
    // Returns 1 if it stopped a tween. complete: jump to the end and run OnComplete first.
    int Kill(bool complete = false) const;

private:
    friend class TweenManager;
    TweenRef(TweenManager* manager, Tween* tween) : manager_(manager), tween_(tween), serial_(tween->serial_) {}
    Tween* Live() const;

    TweenManager* manager_ = nullptr;
    Tween* tween_ = nullptr;
    std::uint32_t serial_ = 0;
};

}  // namespace engine
