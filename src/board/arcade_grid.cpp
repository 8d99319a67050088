#include "board/arcade_grid.hpp"

#include "board/arcade_timer.hpp"
#include "ui/game_manager.hpp"
#include "platform/sys/log.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

void ArcadeGrid::GameOver() {
    HoldPlay();
    // The game is over whichever way it ended: a clock left running would end it a second time
    // and open the game-over dialog anew over the one the player is reading.
    session.isGameOver = true;
    CommitTurn(TurnResult{});
    if (ArcadeTimer* clock = timer.Get()) clock->Refresh();
    engine::Log::Info("Game Over ---> GameOver");
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::GameOver);
}

// The seconds were given back when the line vanished; the bar shows them now.
void ArcadeGrid::BonusAfterMatch(const TurnResult&) {
    if (ArcadeTimer* clock = timer.Get()) clock->Refresh();
}

}  // namespace marblix
