#include "screens/setting_dialog.hpp"

#include <memory>
#include <utility>

#include "board/base_grid.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/ball_look.hpp"
#include "presentation/color_symbols.hpp"
#include "presentation/gui_manager_main.hpp"
#include "presentation/move_hints.hpp"
#include "presentation/mute_switches.hpp"
#include "screens/game_loss_popup.hpp"
#include "screens/scene_flow.hpp"
#include "social/ads_manager.hpp"
#include "social/interstitial_policy.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/how_to_play_params.hpp"

namespace marblix {

engine::GameObject* SettingDialog::musicBtn() const { return gameObject().Find(MUSIC_BTN_PATH); }
engine::GameObject* SettingDialog::soundBtn() const { return gameObject().Find(SOUND_BTN_PATH); }

void SettingDialog::Initialize(DialogParamsPtr dialogParams_) {
    // Board animations, the arcade countdown and every game-time wait stand still meanwhile.
    engine::Time::SetTimeScale(0);
    RaiseSound(SoundCue::WindowOpened);
    ApplyPlaySceneScale(transform());
    BaseDialog::Initialize(dialogParams_);
    if (auto* switches = gameObject().GetComponent<MuteSwitches>()) {
        switches->audio = services.audio;
        switches->Refresh();
    }
    MuteSwitches::ShowOffIcon(gameObject().Find(SYMBOLS_BTN_PATH), !ColorSymbolsEnabled());
    MuteSwitches::ShowOffIcon(gameObject().Find(HINTS_BTN_PATH), !MoveHintsEnabled());
    if (AdsManager* ads = services.adverts.Get()) ads->HideBanner();
}

void SettingDialog::OnHowToPlayBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    if (DialogManager* dialogs = services.dialogs.Get())
        dialogs->Show(DialogIndex::HowToPlayDialog, std::make_shared<HowToPlayParams>(HowToPlayOpening::FromPause));
}

void SettingDialog::OnHintsBtnClick() {
    SetMoveHintsEnabled(!MoveHintsEnabled());
    RaiseSound(SoundCue::ButtonPressed);
    MuteSwitches::ShowOffIcon(gameObject().Find(HINTS_BTN_PATH), !MoveHintsEnabled());
}

void SettingDialog::OnSymbolsBtnClick() {
    SetColorSymbolsEnabled(!ColorSymbolsEnabled());
    RaiseSound(SoundCue::ButtonPressed);
    MuteSwitches::ShowOffIcon(gameObject().Find(SYMBOLS_BTN_PATH), !ColorSymbolsEnabled());
    BallLook::RefreshAllSymbols(world());
    // The announced colours in the tray carry the marks too, at once.
    if (GUIManager_Main* hud = services.hud.Get()) hud->RefreshNextColors(hud->shownColors());
}

void SettingDialog::Leave(Action<> continuation_, bool advert_) {
    if (_leaving) return;
    _leaving = true;
    engine::Handle<SettingDialog> self(this);
    auto run = [self, continuation_] {
        if (self.Get()) Invoke(continuation_);
    };
    if (AdsManager* ads = services.adverts.Get(); ads && advert_)
        ads->ShowInterstitial(run, run);
    else
        run();
}

void SettingDialog::OnHomeBtnClick() {
    // Home keeps the game in play (a full board at its last chance too), so it has nothing to ask.
    Leave([this] {
        engine::Time::SetTimeScale(1);
        RaiseSound(SoundCue::ButtonPressed);
        PlayClose([s = services] {
            // A scene without a board has nothing to save.
            if (GridManager* grids = s.grids.Get())
                if (BaseGrid* grid = grids->GetGrid()) grid->SaveCurrentGame();
            if (DataManager* data = s.record.Get()) data->SavePlayerData();
            UpdatePlayerDataOnServer(s.record.Get(), s.game ? s.game->mode : GameMode::None, 0);
            TransitionToScene(kHomeSceneName);
        });
    });
}

void SettingDialog::OnResumeBtnClick() {
    if (_leaving) return;
    RaiseSound(SoundCue::ButtonPressed);
    // Going on with the same game is not a break between screens: no advert unless set so.
    Leave(
        [this] {
            engine::Time::SetTimeScale(1);
            RaiseSound(SoundCue::WindowClosed);
            PlayClose([] { DialogManager::Hide(); });
        },
        InterstitialPolicy::FromSettings().onResume);
}

void SettingDialog::OnReplayBtnClick() {
    if (_leaving) return;
    const BaseGrid* grid = BaseGrid::Of(services.grids);
    if (!grid || !grid->KeepsGame()) {
        Replay();
        return;
    }
    // A fresh game ends this one: asked first, so a tap meant for Resume costs nothing.
    auto ask = std::make_shared<GameLossPopupParams>();
    ask->title = "NEW GAME?";
    ask->message = "Start a new game? This one will be lost.";
    ask->loseLabel = "NEW GAME";
    engine::Handle<SettingDialog> self(this);
    ask->onLose = [self] {
        SettingDialog* d = self.Get();
        if (!d) return;
        // The game given up was played: its points count toward the best.
        if (const BaseGrid* g = BaseGrid::Of(d->services.grids))
            UpdatePlayerDataOnServer(d->services.record.Get(),
                                     d->services.game ? d->services.game->mode : GameMode::None, g->point());
        d->Replay();
    };
    AskBeforeLosingGame(services, std::move(ask));
}

void SettingDialog::Replay() {
    Leave([this] {
        engine::Time::SetTimeScale(1);
        RaiseSound(SoundCue::ButtonPressed);
        // Neither saves nor clears the saved game, but the replay is a fresh game: left set, the
        // flag would lay out the saved board again in place of a new one.
        PlayClose([game = services.game] {
            if (GameManager* g = game.Get()) g->loadSavedGame = false;
            ReloadActiveScene();
        });
    });
}

void SettingDialog::Hide() {
    if (AdsManager* ads = services.adverts.Get()) ads->ShowBanner();
    if (OnCloseFinish) {
        Action<> next = std::move(OnCloseFinish);
        OnCloseFinish = nullptr;
        next();
    }
}

}  // namespace marblix
