#pragma once
// The Arcade countdown's clock and bar: it runs the board session's time on scaled game time (so a
// paused game keeps its time) and shows what is left. The seconds themselves live in the session.
#include "rules/board_types.hpp"
#include "platform/core/handle.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class Image;
}

namespace marblix {

class BaseGrid;

class ArcadeTimer : public SingletonMono<ArcadeTimer> {
public:
    engine::Handle<engine::Image> timerFG;  // the countdown bar; its fill shows the share left

    // The time has run out (or the game ended otherwise).
    bool isGameOver() const;
    // Elapsed seconds of the session's countdown; setting them (a resumed game) moves the bar at once.
    float currentTime() const;
    void currentTime(float value_);
    float timeCap() const { return GameConfig::ARCADE_TIME_CAP; }
    float remainingTime() const { return timeCap() - currentTime(); }

    // Shows the session's time on the bar.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    BaseGrid* Grid() const;
};

}  // namespace marblix
