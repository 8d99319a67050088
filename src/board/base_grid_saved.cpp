// Saved games, the preset tutorial board and the board tutorial's steps.
#include <algorithm>
#include <string>

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "data/stored_statistics.hpp"
#include "ui/game_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/item_turns.hpp"
#include "rules/replay_verifier.hpp"
#include "rules/saved_game.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "platform/core/routine.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/how_to_play_params.hpp"

namespace marblix {

GameMode BaseGrid::SaveMode() const {
    const GameManager* gm = services.game.Get();
    const GameMode mode = gm ? gm->mode : GameMode::None;
    return mode == GameMode::None ? GameMode::Normal : mode;
}

bool BaseGrid::Daily() const {
    const GameManager* gm = services.game.Get();
    return gm && gm->dailyDay > 0;
}

bool BaseGrid::KeepsGame() const {
    // A full Normal board is not the end yet: its last chance (the bomb offer) is part of the game.
    return !session.isTutorial && (!session.isGameOver || AwaitsItem(session));
}

int BaseGrid::FreeBombsLeft() const {
    const GUIManager_Main* hud = playHud.Get();
    return hud ? hud->rewardCount : GameConfig::REWARD_COUNT;
}

void BaseGrid::StoreGame(engine::PreferenceStore& store_) const {
    const GameMode mode = SaveMode();
    engine::PreferenceStore::Batch batch(store_);
    KeepBestReplay(store_);
    if (!KeepsGame()) {
        if (!session.isTutorial) ForgetKeptGame(store_, mode, session.score, Daily());
        return;
    }
    store_.SetString(SavedGameKey(mode, Daily()), session.SavedText());
    store_.SetInt(FreeBombsKey(mode, Daily()), FreeBombsLeft());
    if (session.replay.Recording())
        store_.SetString(ReplayKey(mode, Daily()), session.replay.Text());
    else
        store_.DeleteKey(ReplayKey(mode, Daily()));
}

void BaseGrid::KeepBestReplay(engine::PreferenceStore& store_) const {
    // A game that has ended (or waits at its last chance) with more points than the best kept:
    // its replay is what proves the best to the service.
    if (!session.isGameOver || !session.replay.Recording() || session.score <= 0) return;
    const std::string key = BestReplayKey(SaveMode(), Daily());
    const std::string kept = store_.GetString(key);
    // The daily slot keeps one day's best: a game of another day replaces it.
    if (!kept.empty()) {
        const ReplayVerdict verdict = VerifyReplay(kept);
        if (verdict.day == session.dailyDay && verdict.score >= session.score) return;
    }
    store_.SetString(key, session.replay.Text());
}

void BaseGrid::SaveCurrentGame() {
    // The session already holds every ball, point and second the player has: a ball still running
    // across the board belongs to its destination, a vanishing line's points are in the score.
    if (!KeepsGame()) return;
    StoreGame(engine::PreferenceStore::Shared());
}

bool BaseGrid::LayOutSavedGame(std::string_view text_, GameMode mode_) {
    SavedGameRead read = ReadSavedGame(text_, mode_);
    if (!read) {
        // Nothing saved is an ordinary answer; a damaged text is worth an error.
        if (HasSavedGame(text_))
            engine::Log::Error("Load saved game ---> " + read.error);
        else
            engine::Log::Info("Load saved game ---> none saved");
        return false;
    }
    session.Load(*read.game);
    ShowSession();
    if (GUIManager_Main* hud = playHud.Get()) hud->InitializeScore(session.score);
    state = GridState::Idle;
    // Saved at its last chance: the offer comes back with the board.
    if (session.isGameOver)
        GameOver();
    else
        ResumePlay();
    return true;
}

void BaseGrid::LoadSavedGame() {
    const GameMode mode = SaveMode();
    const std::string text = engine::PreferenceStore::Shared().GetString(SavedGameKey(mode, Daily()));
    // A text that is not a whole game must not leave the player without a board.
    const bool laidOut = LayOutSavedGame(text, mode);
    // The replay goes on where the saved game stands; a game saved without one plays on unrecorded.
    // A daily game goes on as the board of the day it was dealt.
    const std::string replay = engine::PreferenceStore::Shared().GetString(ReplayKey(mode, Daily()));
    if (Daily())
        if (const ReplayRead read = ReadReplay(replay); read && read.day > 0) session.dailyDay = read.day;
    if (laidOut && !session.ContinueReplay(replay))
        engine::Log::Info("Replay ---> the saved game has no replay of its own: it plays on unrecorded");
    if (!laidOut) {
        if (HasSavedGame(text)) {
            // Kept aside as it was, and no longer offered as a game to resume.
            engine::PreferenceStore& store = engine::PreferenceStore::Shared();
            engine::PreferenceStore::Batch batch(store);
            const std::string kept = store.KeepDamaged(SavedGameKey(mode, Daily()), text);
            store.SetString(SavedGameKey(mode, Daily()), "");
            engine::Log::Error("Load saved game ---> kept as \"" + kept + "\"");
        }
        StartNewGame();
        return;
    }
    // The free bombs are the game's: a resumed game has only those it had left (the offer it may
    // show asks for them only once it is on screen).
    if (GUIManager_Main* hud = playHud.Get()) {
        const int left =
            engine::PreferenceStore::Shared().GetInt(FreeBombsKey(mode, Daily()), GameConfig::REWARD_COUNT);
        hud->rewardCount = std::clamp(left, 0, GameConfig::REWARD_COUNT);
    }
}

void BaseGrid::LoadTutorialConfig(std::string_view config_) {
    if (!LayOutSavedGame(config_, GameMode::Normal)) StartNewGame();
}

void BaseGrid::OnApplicationQuit() {
    // Only a game in play: not the tutorial, not the opening, not a game that has ended (its
    // saved game has been erased and must stay so). A game at its last chance was kept by its
    // last turn.
    if (session.isTutorial || !Playing()) return;
    SaveCurrentGame();
    engine::Log::Info("Save game on quit ---> " + SavedGameKey(SaveMode(), Daily()));
}

engine::Routine BaseGrid::RulesCardProcess() {
    // Once the last scripted line has vanished: what the three guided moves did not teach.
    co_await engine::WaitSeconds(VANISH_WAIT + SCORE_WAIT);
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    if (store.GetInt(kRulesCardShownKey, 0)) co_return;
    if (!services.dialogs || DialogManager::CurrentDialog()) co_return;  // another dialog comes first
    store.SetInt(kRulesCardShownKey, 1);
    if (DialogManager* dialogs = services.dialogs.Get())
        dialogs->Show(DialogIndex::HowToPlayDialog,
                      std::make_shared<HowToPlayParams>(HowToPlayOpening::AfterGuidedGame));
}

void BaseGrid::DoTutorialStep(int) {
    auto selectable = [this](TileLocation at_, bool on_) {
        if (BaseTile* tile = Tile(at_)) tile->isSelectable = on_;
    };
    auto all = [this](bool on_) {
        for (GridRow& row : itemsBoard)
            for (int x = 0; x < row.Count(); ++x)
                if (BaseTile* tile = row.GetTile(x)) tile->isSelectable = on_;
    };

    const int step = currentStep();
    if (!session.isTutorial || step >= TUTORIAL_LAST_STEP) {
        if (engine::GameObject* h = hand.Get()) h->SetActive(false);
        const bool guidedGameEnded = step >= TUTORIAL_LAST_STEP;  // the last scripted move, just played
        session.isTutorial = false;
        all(true);
        // From here on it is an ordinary game, kept as it is played.
        engine::PreferenceStore::Batch batch(engine::PreferenceStore::Shared());
        GameManager::MarkTutorialPlayed();
        CommitTurn(TurnResult{});
        if (guidedGameEnded && !engine::PreferenceStore::Shared().GetInt(kRulesCardShownKey, 0))
            StartRoutine(RulesCardProcess());
        return;
    }
    if (step <= 0)
        all(false);
    else
        selectable(TUTORIAL_CELLS[static_cast<std::size_t>(step - 1)], false);
    const TileLocation at = TUTORIAL_CELLS[static_cast<std::size_t>(std::max(step, 0))];
    selectable(at, true);
    if (engine::GameObject* h = hand.Get())
        if (const BaseTile* tile = Tile(at)) h->transform().SetPosition(tile->transform().position());
}

}  // namespace marblix
