#pragma once
// Whether the world needs another frame soon. The loop asks after every frame; when nothing
// animates, it sleeps until input or the earliest timer instead of waking sixty times a second.
// Tweens, routines and delayed destroys are seen by the world itself; a component that moves
// things by hand in Update (a countdown, particles, a clip) says so here while it does.
#include <limits>

namespace engine {

class FrameDemand {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Another frame at the target rate.
    void Animate() { next_ = 0; }
    // An endless, gentle loop (a bob, a pulse): frames at this rate are enough, so a changed picture
    // alone does not pull the loop up to the full rate. Animate() from anyone still wins.
    void Pace(double fps) {
        paced_ = true;
        WakeAfter(fps > 0 ? 1.0 / fps : 0);
    }
    bool paced() const { return paced_ && next_ > 0; }
    // A frame no later than this many real seconds from now.
    void WakeAfter(double seconds) {
        if (seconds < next_) next_ = seconds < 0 ? 0 : seconds;
    }
    // Real seconds until a frame is needed: 0 now, kNever when only input can change anything.
    double SecondsUntilNeeded() const { return next_; }
    void Reset() {
        next_ = kNever;
        paced_ = false;
    }

    // Shorthands on the running world's demand; nothing without a world.
    static void KeepAnimating();
    static void WakeIn(double seconds);
    static void PaceAt(double fps);

private:
    double next_ = kNever;
    bool paced_ = false;
};

}  // namespace engine
