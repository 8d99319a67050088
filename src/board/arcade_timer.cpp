#include "board/arcade_timer.hpp"

#include <algorithm>
#include <cmath>

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/image.hpp"
#include "platform/core/frame_demand.hpp"

namespace marblix {

void ArcadeTimer::currentTime(float value_) {
    // A restored value comes from outside; keep the clock inside its range.
    _currentTime = std::isfinite(value_) ? std::clamp(value_, 0.0f, timeCap()) : 0.0f;
    RefreshBar();
}

void ArcadeTimer::TakeBonus(float time_) {
    _currentTime = std::max(_currentTime - time_, 0.0f);
    RefreshBar();
}

void ArcadeTimer::Start() { RefreshBar(); }

void ArcadeTimer::Update() {
    if (isGameOver) return;
    _currentTime += engine::Time::deltaTime();
    RefreshBar();
    if (engine::Time::timeScale() > 0) engine::FrameDemand::KeepAnimating();  // the bar shrinks every frame
    if (remainingTime() <= 0) {
        isGameOver = true;
        if (BaseGrid* grid = GridManager::instance()->GetGrid()) grid->GameOver();
    }
}

void ArcadeTimer::RefreshBar() {
    engine::Image* bar = timerFG.Get();
    if (!bar) return;
    const float fill = std::clamp((timeCap() - _currentTime) / timeCap(), 0.0f, 1.0f);
    if (bar->fillAmount != fill) {
        bar->fillAmount = fill;
        ++world().changeCounter;
    }
}

}  // namespace marblix
