#include "screens/game_over_dialog.hpp"

#include <string>

#include "board/base_grid.hpp"
#include "ui/game_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/replay.hpp"
#include "rules/saved_game.hpp"
#include "rules/saturating.hpp"
#include "data/daily_best.hpp"
#include "data/data_manager.hpp"
#include "data/stored_statistics.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/scene_flow.hpp"
#include "presentation/refusal_feedback.hpp"
#include "social/ads_manager.hpp"
#include "social/facebook_manager.hpp"
#include "social/interstitial_policy.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {
// Rows of the content, top to bottom: their centres (design pixels from the top) with the doubling
// offer on screen, and without it.
struct RowPlace {
    const char* name;
    // Positive distances downwards; LayOut negates them for the anchored position.
    float withOffer, withoutOffer;
};
constexpr RowPlace kRows[] = {
    {"ScoreCaption", 18, 30}, {"Score", 84, 100},     {"NewBest", 70, 86},   {"BestRow", 196, 226},
    {"CoinRow", 304, 350},    {"ShareBtn", 516, 500}, {"BackBtn", 516, 500}, {"ReplayBtn", 516, 500},
};

// Does nothing when the label is not set.
void Write(const engine::Handle<engine::Text>& label_, std::int32_t value_) {
    if (engine::Text* t = label_.Get()) t->text = CountText(value_);
}
}  // namespace

void GameOverDialog::Initialize(DialogParamsPtr dialogParams_) {
    BaseDialog::Initialize(dialogParams_);
    RaiseSound(SoundCue::WindowOpened);
    ApplyPlaySceneScale(transform());

    GameManager* game = services.game.Get();
    const GameMode mode = game ? game->mode : GameMode::None;
    const bool daily = game && game->dailyDay > 0;
    // From this moment the mode's saved game is gone, whichever button follows, with its free bombs.
    const BaseGrid* grid = BaseGrid::Of(services.grids);
    if (game) {
        // A game still kept (a Normal board at its last chance) counts in the statistics now.
        ForgetKeptGame(engine::PreferenceStore::Shared(), mode, grid ? grid->point() : 0, daily);
        game->loadSavedGame = false;
    }

    const std::int32_t collected = grid ? grid->collectedGold() : 0;
    if (engine::GameObject* x2 = x2Label.Get())
        x2->SetActive(services.adverts && services.adverts->IsRewardLoaded() && collected >= 1);
    LayOut();

    const std::int32_t point = grid ? grid->point() : 0;
    Write(coinLabel, collected);
    Write(scoreLabel, point);

    DataManager* data = services.record.Get();
    std::int32_t stored = 0;
    if (daily) {
        // The day's best is the daily slot's kept game (its last turn kept this one if it is better).
        const DailyBest kept = KeptDailyBest(engine::PreferenceStore::Shared());
        const bool thisGame = grid && kept.replay == grid->session.replay.Text();
        stored = thisGame ? 0 : kept.score;
    } else if (data && data->playerData) {
        if (mode == GameMode::Normal) stored = data->playerData->normalBestScore;
        if (mode == GameMode::Arcade) stored = data->playerData->arcadeBestScore;
    }
    best = stored < point ? point : stored;
    Write(bestLabel, best);
    if (engine::GameObject* badge = newBestBadge.Get()) badge->SetActive(point > stored && point > 0);

    BaseDialog::Initialize(dialogParams_);

    // A new best is the player's at once: kept in the record now, offline too; the service hears of
    // it with the next synchronisation.
    if (data && data->playerData && point > stored && !daily) {
        if (mode == GameMode::Normal) data->playerData->normalBestScore = point;
        if (mode == GameMode::Arcade) data->playerData->arcadeBestScore = point;
    }
    if (data) data->SavePlayerData();
    CountFinishedGame();
    // The daily board's best goes as its own score (mode 2); the counters go as after any game.
    UpdatePlayerDataOnServer(data, mode, daily ? 0 : best);
    if (daily && data) data->PostDailyBest();
}

// Finds the rows through the parent of the doubling offer, so without that object nothing moves.
// Rows that are missing or have no RectTransform are skipped. BestRow, for example, goes to -196
// with the offer showing and to -226 without it. Called again once the coins are doubled, because
// the offer then disappears.
void GameOverDialog::LayOut() {
    engine::GameObject* x2 = x2Label.Get();
    engine::GameObject* content = x2 ? x2->parent() : nullptr;
    if (!content) return;
    const bool offer = x2->activeSelf();
    for (const RowPlace& row : kRows)
        if (engine::GameObject* o = content->Find(row.name))
            if (auto* rect = o->GetComponent<engine::RectTransform>())
                rect->anchoredPosition.y = -(offer ? row.withOffer : row.withoutOffer);
}

void GameOverDialog::OnReplayBtn() {
    if (_leaving) return;
    _leaving = true;
    RaiseSound(SoundCue::ButtonPressed);
    // The dialog stays up; the reload removes it.
    auto replay = [] { ReloadActiveScene(); };
    if (AdsManager* ads = services.adverts.Get())
        ads->ShowInterstitial(replay, replay);
    else
        replay();
}

void GameOverDialog::OnBackBtn() {
    if (_leaving) return;
    _leaving = true;
    RaiseSound(SoundCue::ButtonPressed);
    engine::Handle<GameOverDialog> self(this);
    auto back = [self] {
        if (GameOverDialog* d = self.Get()) d->PlayClose([] { TransitionToScene(kHomeSceneName); });
    };
    if (AdsManager* ads = services.adverts.Get())
        ads->ShowInterstitial(back, back);
    else
        back();
}

void GameOverDialog::OnFbBtn() {
    RaiseSound(SoundCue::ButtonPressed);
    FacebookManager* social = services.social.Get();
    // Signed out, the post could only fail: say how to share instead.
    if (!social || !social->IsLoggedIn()) {
        Refuse(kConnectToShareHint);
        return;
    }
    social->FeedShare();
}

void GameOverDialog::OnX2CoinBtn() {
    if (_watching || _leaving) return;
    _watching = true;
    RaiseSound(SoundCue::ButtonPressed);
    RaiseSound(SoundCue::AdvertOpened);

    engine::Handle<GameOverDialog> self(this);
    // The video may end after the dialog has gone: the record is held on its own.
    auto done = [self, record = services.record, playHud = services.hud, grids = services.grids] {
        DataManager* data = record.Get();
        if (!data) return;
        BaseGrid* grid = BaseGrid::Of(grids);
        const std::int32_t collected = grid ? grid->session.collectedGold : 0;
        // The balance grows by the collected amount once; the label shows the doubled total.
        data->localData.usedGold(SaturatingAdd(data->localData.usedGold(), -std::int64_t{collected}));
        if (GUIManager_Main* hud = playHud.Get()) hud->coin(SaturatingAdd(data->GetCoin(), collected));
        const std::int32_t doubled = SaturatingAdd(collected, collected);
        if (grid) grid->session.collectedGold = doubled;
        if (GameOverDialog* d = self.Get()) {
            Write(d->coinLabel, doubled);
            if (engine::GameObject* x2 = d->x2Label.Get()) x2->SetActive(false);
            d->LayOut();
            d->_watching = false;
        }
        data->SavePlayerData();
        RaiseSound(SoundCue::AdvertClosed);
    };
    auto failed = [self] {
        engine::Log::Error("X2 coin failed!");
        RaiseSound(SoundCue::AdvertClosed);
        if (GameOverDialog* d = self.Get()) d->_watching = false;
    };
    if (AdsManager* ads = services.adverts.Get())
        ads->ShowRewardVideo(done, failed);
    else
        failed();
}

void GameOverDialog::Hide() {
    if (OnCloseFinish) {
        // Moved out and cleared before the call, so the action runs once even if it leads back
        // here, and a new one set during the call is not wiped.
        Action<> next = std::move(OnCloseFinish);
        OnCloseFinish = nullptr;
        next();
    }
}

}  // namespace marblix
