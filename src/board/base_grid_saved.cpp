// Saved games, the preset tutorial board and the board tutorial's steps.
#include <algorithm>
#include <string>

#include "board/base_grid.hpp"
#include "board/rules/saturating.hpp"
#include "board/base_tile.hpp"
#include "board/game_manager.hpp"
#include "board/play_hud.hpp"
#include "board/rules/saved_game.hpp"
#include "board/virtual_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

GameMode BaseGrid::SaveMode() const {
    const GameMode mode = GameManager::instance()->mode;
    return mode == GameMode::None ? GameMode::Normal : mode;
}

void BaseGrid::SaveCurrentGame() {
    const GameMode mode = SaveMode();
    engine::PreferenceStore::Shared().SetString(
        SavedGameKey(mode), WriteSavedGame(VirtualTile::virtualBoard, PlayHud::instance()->point, mode));
}

std::optional<SavedGame> BaseGrid::LayOutSavedGame(std::string_view text_, GameMode mode_) {
    SavedGameRead read = ReadSavedGame(text_, mode_);
    if (!read) {
        // Nothing saved is an ordinary answer; a damaged text is worth an error.
        if (HasSavedGame(text_))
            engine::Log::Error("Load saved game ---> " + read.error);
        else
            engine::Log::Info("Load saved game ---> none saved");
        return std::nullopt;
    }
    for (const SavedBall& ball : read.game->balls) {
        BaseTile* tile = GetTile(ball.location);
        if (!tile) continue;
        const bool half = ball.size == ItemState::Half;
        tile->SpawnItem(half, ball.color);
        if (half) smallList.push_back(tile);
    }
    PlayHud* hud = PlayHud::instance();
    hud->point = SaturatingAdd(hud->point, read.game->score);
    hud->InitializeScore(read.game->score);
    state = GridState::Idle;
    GameManager::instance()->state = GameState::Playing;
    UpdateNextColors();
    return std::move(read.game);
}

void BaseGrid::LoadSavedGame() {
    const GameMode mode = SaveMode();
    const std::string text = engine::PreferenceStore::Shared().GetString(SavedGameKey(mode));
    // A text that is not a whole game must not leave the player without a board.
    if (!LayOutSavedGame(text, mode)) StartRoutine(Spawn());
}

void BaseGrid::LoadTutorialConfig(std::string_view config_) {
    if (!LayOutSavedGame(config_, GameMode::Normal)) StartRoutine(Spawn());
}

void BaseGrid::OnApplicationQuit() {
    // Only a game in play: not the tutorial, not the opening, not a game that has ended (its
    // saved game has been erased and must stay so).
    if (isTutorial || GameManager::instance()->state != GameState::Playing) return;
    SaveCurrentGame();
    engine::Log::Info("Save game on quit ---> " + SavedGameKey(SaveMode()));
}

void BaseGrid::DoTutorialStep(int) {
    auto selectable = [](TileLocation at_, bool on_) {
        if (BaseTile* tile = GetTile(at_)) tile->isSelectable = on_;
    };
    auto all = [](bool on_) {
        for (GridRow& row : itemsBoard)
            for (int x = 0; x < row.Count(); ++x)
                if (BaseTile* tile = row.GetTile(x)) tile->isSelectable = on_;
    };

    if (currentStep >= TUTORIAL_LAST_STEP) {
        if (engine::GameObject* h = hand.Get()) h->SetActive(false);
        isTutorial = false;
        engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);
        all(true);
        return;
    }
    if (currentStep <= 0)
        all(false);
    else
        selectable(TUTORIAL_CELLS[static_cast<std::size_t>(currentStep - 1)], false);
    const TileLocation at = TUTORIAL_CELLS[static_cast<std::size_t>(std::max(currentStep, 0))];
    selectable(at, true);
    if (engine::GameObject* h = hand.Get())
        if (const BaseTile* tile = GetTile(at)) h->transform().SetPosition(tile->transform().position());
}

}  // namespace marblix
