#include "platform/tween/tween_manager.hpp"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Steps this small are noise; skipping them also keeps startup waiting while game time is stopped.
constexpr float kMinStep = 1e-6f;

// Marks a stretch in which callbacks may run, so kills and removals inside it are deferred.
class Dispatch {
public:
    explicit Dispatch(int& depth) : depth_(depth) { ++depth_; }
    ~Dispatch() { --depth_; }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

private:
    int& depth_;
};

}  // namespace

TweenManager::TweenManager() {
    active_.reserve(kDefaultCapacity);
    removed_.reserve(kDefaultCapacity);
    free_.reserve(kDefaultCapacity);
}

TweenManager::~TweenManager() = default;

void TweenManager::Reserve(std::size_t tweens) {
    if (active_.capacity() < tweens) active_.reserve(tweens);
    if (removed_.capacity() < tweens) removed_.reserve(tweens);
    if (free_.capacity() < tweens) free_.reserve(tweens);
    pool_.reserve(tweens);
    while (pool_.size() < tweens) {
        pool_.push_back(std::make_unique<Tween>());
        free_.push_back(pool_.back().get());
    }
}

Tween& TweenManager::Acquire(Tween::Kind kind, float duration) {
    Tween* t = nullptr;
    if (!free_.empty()) {
        t = free_.back();
        free_.pop_back();
    } else {
        pool_.push_back(std::make_unique<Tween>());
        t = pool_.back().get();
        // Every pooled tween may sit in the free list or the removal list at once.
        if (free_.capacity() < pool_.size()) free_.reserve(pool_.size() * 2);
        if (removed_.capacity() < pool_.size()) removed_.reserve(pool_.size() * 2);
    }
    t->kind_ = kind;
    t->setting_ = duration;
    t->duration_ = duration > 0 ? duration : 0.0f;
    t->active_ = true;
    active_.push_back(t);
    return *t;
}

TweenRef TweenManager::Float(float from, float to, float duration, FloatSetter setter) {
    Tween& t = Acquire(Tween::Kind::Float, duration);
    t.fromF_ = from;
    t.toF_ = to;
    t.floatSetter_ = std::move(setter);
    return TweenRef(this, &t);
}

TweenRef TweenManager::Move(TweenTarget target, Vec3Getter getter, Vec3Setter setter, Vec3 end, float duration) {
    if (!getter) return {};
    Tween& t = Acquire(Tween::Kind::Move, duration);
    t.target_ = std::move(target);
    t.getter_ = std::move(getter);
    t.setter_ = std::move(setter);
    t.end_ = end;
    return TweenRef(this, &t);
}

TweenRef TweenManager::Path(TweenTarget target, Vec3Getter getter, Vec3Setter setter, std::span<const Vec3> waypoints,
                            float duration, PathType type, int resolution) {
    if (!getter) return {};
    Tween& t = Acquire(Tween::Kind::Path, duration);
    t.target_ = std::move(target);
    t.getter_ = std::move(getter);
    t.setter_ = std::move(setter);
    t.waypoints_.assign(waypoints.begin(), waypoints.end());
    t.pathType_ = type;
    t.resolution_ = resolution;
    return TweenRef(this, &t);
}

TweenRef TweenManager::Punch(TweenTarget target, Vec3Getter getter, Vec3Setter setter, Vec3 strength, float duration,
                             int vibrato, float elasticity) {
    if (!getter || !(duration > 0)) return {};
    Tween& t = Acquire(Tween::Kind::Punch, duration);
    t.punch_.Build(strength, duration, vibrato, elasticity);
    t.target_ = std::move(target);
    t.getter_ = std::move(getter);
    t.setter_ = std::move(setter);
    return TweenRef(this, &t);
}

void TweenManager::Update(float dt, float unscaledDt, UpdateType type) {
    if (dispatching_ > 0) return;  // called from a callback: the pass under way covers it
    if (type == UpdateType::Fixed && dt == 0) return;
    {
        Dispatch guard(dispatching_);
        // Tweens created by callbacks land beyond this count and first move in the next pass.
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& t = *active_[i];
            if (!t.active_ || t.updateType_ != type) continue;
            if (!t.target_.Alive()) {
                t.MarkKilled(true);
                continue;
            }
            if (!t.playing_) continue;
            const float step = t.independent_ ? unscaledDt : dt;
            // Game time never runs backwards here, so a negative step is as good as none.
            if (step < kMinStep) continue;
            t.Advance(step);
        }
    }
    Flush();
}

int TweenManager::KillOne(Tween& t, bool complete) {
    if (!t.active_) return 0;
    {
        Dispatch guard(dispatching_);
        // Inactive first, so that callbacks of the jump to the end no longer find it.
        t.MarkKilled(false);
        if (!t.target_.Alive())
            t.silent_ = true;
        else if (complete)
            t.GotoEnd();
    }
    if (dispatching_ == 0) Flush();
    return 1;
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    int killed = 0;
    {
        Dispatch guard(dispatching_);
        // Only the tweens that exist now: one created by a completion callback (perhaps restarting
        // under the same id) is not caught by this kill. By index, as the list may grow meanwhile.
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& t = *active_[i];
            if (t.active_ && match(t)) killed += KillOne(t, complete);
        }
    }
    if (dispatching_ == 0) Flush();
    return killed;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.IsNone()) return 0;
    return KillMatching([&id](const Tween& t) { return t.id_.Matches(id); }, complete);
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    return KillMatching([key](const Tween& t) { return t.target_.key == key; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

template <class Match>
bool TweenManager::AnyTweening(Match match, bool alsoPlaying) const {
    for (const Tween* t : active_) {
        if (t->active_ && !t->complete_ && (!alsoPlaying || t->playing_) && t->target_.Alive() && match(*t))
            return true;
    }
    return false;
}

bool TweenManager::IsTweening(const TweenId& id, bool alsoPlaying) const {
    if (id.IsNone()) return false;
    return AnyTweening([&id](const Tween& t) { return t.id_.Matches(id); }, alsoPlaying);
}

bool TweenManager::IsTweeningTarget(const void* key, bool alsoPlaying) const {
    if (!key) return false;
    return AnyTweening([key](const Tween& t) { return t.target_.key == key; }, alsoPlaying);
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (const Tween* t : active_) n += t->active_ ? 1 : 0;
    return n;
}

bool TweenManager::AnyRunning(bool gameTimeStopped) const {
    for (const Tween* t : active_)
        if (t->active_ && t->playing_ && !t->complete_ && (!gameTimeStopped || t->independent_)) return true;
    return false;
}

void TweenManager::Flush() {
    for (;;) {
        std::size_t kept = 0;
        for (Tween* t : active_) {
            if (t->killPending_)
                removed_.push_back(t);
            else
                active_[kept++] = t;
        }
        active_.resize(kept);
        if (removed_.empty()) return;
        {
            Dispatch guard(dispatching_);
            // Removed tweens are recycled only after every OnKill ran, so none is reused mid-way.
            for (Tween* t : removed_) {
                if (!t->silent_ && t->onKill_) t->onKill_();
            }
        }
        for (Tween* t : removed_) {
            t->Reset();
            free_.push_back(t);
        }
        removed_.clear();
    }
}

}  // namespace engine
