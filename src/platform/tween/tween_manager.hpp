#pragma once
// Owns and advances every tween. Creation reads nothing; a tween starts on its first real step.
// Changes made from inside callbacks are deferred: new tweens first move in the next update pass,
// killed ones stop at once and are removed (OnKill runs) when the pass ends.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/tween/tween.hpp"

namespace engine {

class TweenManager {
public:
    // Ready in every world: enough for a menu's buttons and popups. A scene that animates more
    // (the board) reserves what it needs; past that the pool grows once and is reused. (256 made
    // ready everywhere held a third of a megabyte that Home never touched.)
    static constexpr std::size_t kDefaultCapacity = 32;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Prepares room for this many live tweens so that creating them later does not allocate.
    void Reserve(std::size_t tweens);

    // A float from `from` to `to`; setter gets every value.
    TweenRef Float(float from, float to, float duration, FloatSetter setter);
    // From wherever the target is at startup to `end`.
    TweenRef Move(TweenTarget target, Vec3Getter getter, Vec3Setter setter, Vec3 end, float duration);
    // Along waypoints, starting where the target is at startup.
    TweenRef Path(TweenTarget target, Vec3Getter getter, Vec3Setter setter, std::span<const Vec3> waypoints,
                  float duration, PathType type = PathType::Linear, int resolution = TweenPath::kDefaultResolution);
    // A punch around the target's value at startup. Empty reference (no tween) when duration <= 0.
    TweenRef Punch(TweenTarget target, Vec3Getter getter, Vec3Setter setter, Vec3 strength, float duration,
                   int vibrato = engine::Punch::kDefaultVibrato, float elasticity = engine::Punch::kDefaultElasticity);

    // One update pass for the tweens of `type`: dt is the scaled step (the fixed step for Fixed),
    // unscaledDt the real one for independent tweens. A Fixed pass with dt 0 (game time stopped)
    // advances nothing, independent or not.
    void Update(float dt, float unscaledDt, UpdateType type = UpdateType::Normal);

    // Stop every active tween known by id (or, for KillTarget, animating key); OnKill runs, OnComplete
    // does not and the target keeps its value, unless complete: then each first jumps to its end and
    // runs OnComplete. Returns how many were stopped. An empty id or a null key matches nothing.
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const void* key, bool complete = false);
    int KillAll(bool complete = false);

    // Some matching tween is active and not finished (delayed and paused ones count); alsoPlaying
    // also requires it not to be paused.
    bool IsTweening(const TweenId& id, bool alsoPlaying = false) const;
    bool IsTweeningTarget(const void* key, bool alsoPlaying = false) const;

    std::size_t ActiveCount() const;
    // Some tween will move on the next update: active, not paused, and independent of game time
    // when game time stands still.
    bool AnyRunning(bool gameTimeStopped) const;

private:
    friend class TweenRef;

    Tween& Acquire(Tween::Kind kind, float duration);
    int KillOne(Tween& t, bool complete);
    template <class Match>
    int KillMatching(Match match, bool complete);
    template <class Match>
    bool AnyTweening(Match match, bool alsoPlaying) const;
    // Removes killed tweens and runs their OnKill; repeats while OnKill kills more.
    void Flush();

    std::vector<std::unique_ptr<Tween>> pool_;  // owns every tween ever made; they are reused
    std::vector<Tween*> free_;
    std::vector<Tween*> active_;  // in creation order
    std::vector<Tween*> removed_;
    int dispatching_ = 0;  // > 0 while callbacks may run: structural changes wait
};

}  // namespace engine
