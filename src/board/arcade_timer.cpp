#include "board/arcade_timer.hpp"

#include <algorithm>
#include <cmath>

#include "board/base_grid.hpp"
#include "platform/core/time.hpp"
#include "ui/input_gate.hpp"
#include "platform/core/world.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/widgets/image.hpp"

namespace marblix {

BaseGrid* ArcadeTimer::Grid() const { return BaseGrid::Live(); }

bool ArcadeTimer::isGameOver() const {
    const BaseGrid* grid = Grid();
    return !grid || grid->session.isGameOver;
}

float ArcadeTimer::currentTime() const {
    const BaseGrid* grid = Grid();
    return grid ? grid->session.elapsedTime : 0.0f;
}

void ArcadeTimer::currentTime(float value_) {
    BaseGrid* grid = Grid();
    if (!grid) return;
    // A restored value comes from outside; keep the clock inside its range.
    grid->session.elapsedTime = std::isfinite(value_) ? std::clamp(value_, 0.0f, timeCap()) : 0.0f;
    Refresh();
}

void ArcadeTimer::Start() { Refresh(); }

void ArcadeTimer::Update() {
    BaseGrid* grid = Grid();
    if (!grid) return;
    // The guided first game teaches the board; the clock waits until it is over. Nor does it run
    // while a dialog or popup covers the board (the shop opened from a refusal, say).
    if (grid->isTutorial() || InputGate::ModalOpen()) return;
    const bool ended = grid->session.AdvanceTime(engine::Time::deltaTime());
    Refresh();
    if (!grid->session.isGameOver && engine::Time::timeScale() > 0)
        engine::FrameDemand::KeepAnimating();  // the bar shrinks every frame
    if (ended) grid->GameOver();
}

void ArcadeTimer::Refresh() {
    engine::Image* bar = timerFG.Get();
    if (!bar) return;
    const float fill = std::clamp((timeCap() - currentTime()) / timeCap(), 0.0f, 1.0f);
    if (bar->fillAmount != fill) {
        bar->fillAmount = fill;
    }
}

}  // namespace marblix
