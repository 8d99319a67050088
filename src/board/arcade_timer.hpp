#pragma once
// The Arcade countdown: game seconds used so far, the bar that shows what is left, and the time
// given back for vanished groups. Runs on scaled game time, so a paused game keeps its time.
#include "board/rules/board_types.hpp"
#include "platform/core/handle.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class Image;
}

namespace marblix {

class ArcadeTimer : public SingletonMono<ArcadeTimer> {
public:
    bool isGameOver = false;              // the time has run out (or the game ended otherwise)
    engine::Handle<engine::Image> timerFG;  // the countdown bar; its fill shows the share left

    float currentTime() const { return _currentTime; }
    // Elapsed seconds, as a resumed game restores them; the bar follows at once.
    void currentTime(float value_);
    float timeCap() const { return GameConfig::ARCADE_TIME_CAP; }
    float remainingTime() const { return timeCap() - _currentTime; }

    // Gives time_ seconds back; never more than the full time remains.
    void TakeBonus(float time_);

    void Start() override;
    void Update() override;

private:
    void RefreshBar();
    float _currentTime = 0;
};

}  // namespace marblix
