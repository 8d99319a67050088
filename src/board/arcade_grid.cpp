#include "board/arcade_grid.hpp"

#include <string>

#include "board/arcade_timer.hpp"
#include "board/game_manager.hpp"
#include "board/play_hud.hpp"
#include "board/rules/saved_game.hpp"
#include "board/virtual_tile.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

void ArcadeGrid::GameOver() {
    GameManager::instance()->state = GameState::Preparing;
    // The game is over whichever way it ended: a clock left running would end it a second time
    // and open the game-over dialog anew over the one the player is reading.
    ArcadeTimer::instance()->isGameOver = true;
    engine::Log::Info("Game Over ---> GameOver");
    DialogManager::Show(DialogIndex::GameOver);
}

void ArcadeGrid::BonusAfterMatch() { ArcadeTimer::instance()->TakeBonus(GameConfig::ARCADE_TIME_BONUS); }

void ArcadeGrid::SaveCurrentGame() {
    engine::PreferenceStore::Shared().SetString(
        SavedGameKey(GameMode::Arcade), WriteSavedGame(VirtualTile::virtualBoard, PlayHud::instance()->point,
                                                       GameMode::Arcade, ArcadeTimer::instance()->currentTime()));
}

void ArcadeGrid::LoadSavedGame() {
    const std::string text = engine::PreferenceStore::Shared().GetString(SavedGameKey(GameMode::Arcade));
    if (std::optional<SavedGame> game = LayOutSavedGame(text, GameMode::Arcade))
        ArcadeTimer::instance()->currentTime(game->elapsedTime);
    else
        StartRoutine(Spawn());
}

}  // namespace marblix
