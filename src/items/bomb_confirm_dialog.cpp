#include "items/bomb_confirm_dialog.hpp"

#include <memory>
#include <utility>

#include "ui/game_manager.hpp"
#include "board/base_grid.hpp"
#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/gui_manager_main.hpp"
#include "screens/scene_flow.hpp"
#include "social/ads_manager.hpp"
#include "screens/game_loss_popup.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

BombConfirmDialog::ConfirmType BombConfirmDialog::AnalyzeType(const DataManager* record_) {
    if (!record_) return ConfirmType::WatchAds;
    const DataManager& data = *record_;
    if (data.GetBombCount() != 0 || data.GetHammerCount() != 0 || data.GetTNTCount() != 0) return ConfirmType::UseBomb;
    if (data.GetCoin() >= FullPrice(PowerItemID::Hammer)) return ConfirmType::UseBomb;
    return ConfirmType::WatchAds;
}

void BombConfirmDialog::Initialize(DialogParamsPtr dialogParams_) {
    RaiseSound(SoundCue::WindowOpened);
    ApplyPlaySceneScale(transform());
    BaseDialog::Initialize(dialogParams_);

    _type = AnalyzeType(services.record.Get());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].Get()) part->SetActive(static_cast<int>(i) == static_cast<int>(_type));
    if (engine::Text* t = okLabel.Get()) t->text = _type == ConfirmType::WatchAds ? "FREE BOMB" : "USE AN ITEM";
}

void BombConfirmDialog::WalkIn() {
    // Both free bombs of this game are gone and nothing else can clear room: the game is over.
    if (_type != ConfirmType::WatchAds || _gaveWay) return;
    if (const GUIManager_Main* hud = services.hud.Get(); hud && hud->rewardCount > 0) return;
    _gaveWay = true;
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::GameOver);
}

void BombConfirmDialog::OnOKBtn() {
    if (_watching || IsClosing()) return;
    RaiseSound(SoundCue::ButtonPressed);
    switch (_type) {
        case ConfirmType::UseBomb:
            PlayClose([grids = services.grids] {
                DialogManager::Hide();
                if (BaseGrid* grid = BaseGrid::Of(grids)) grid->ResumePlay();
            });
            break;
        case ConfirmType::WatchAds: {
            _watching = true;
            RaiseSound(SoundCue::AdvertOpened);
            engine::Handle<BombConfirmDialog> self(this);
            auto completed = [self] {
                RaiseSound(SoundCue::AdvertClosed);
                BombConfirmDialog* d = self.Get();
                if (!d) return;
                d->_watching = false;
                d->PlayClose([hud = d->services.hud, grids = d->services.grids] {
                    engine::Log::Info("Give 1 bomb to player");
                    DialogManager::Hide();
                    // Play resumes when the bomb has landed on its button.
                    if (hud)
                        hud->GiveBombAsReward([grids] {
                            if (BaseGrid* grid = BaseGrid::Of(grids)) grid->ResumePlay();
                        });
                });
            };
            auto failed = [self] {
                engine::Log::Info("Use free bomb failed!");
                RaiseSound(SoundCue::AdvertClosed);
                if (BombConfirmDialog* d = self.Get()) d->ShowVideoFailed();
            };
            if (AdsManager* ads = services.adverts.Get())
                ads->ShowRewardVideo(completed, failed);
            else
                failed();
            break;
        }
        default: break;
    }
}

void BombConfirmDialog::ShowVideoFailed() {
    _watching = false;
    // parts[0] is the WatchAds panel, the one offer that can start a video.
    if (engine::GameObject* panel = parts.size() > 0 ? parts[0].Get() : nullptr)
        if (engine::GameObject* text = panel->Find("Content/Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->text = VIDEO_NOT_AVAILABLE;
    // Only accepting is switched off; with _watching cleared, the close button works again and
    // leads to game over.
    if (engine::Button* ok = okButton.Get()) ok->interactable = false;
}

void BombConfirmDialog::OnCloseBtn() {
    if (_watching || IsClosing()) return;
    RaiseSound(SoundCue::WindowClosed);
    PlayClose([dialogs = services.dialogs] {
        if (dialogs) dialogs->Show(DialogIndex::GameOver);
    });
}

void BombConfirmDialog::AskBeforeEnding() {
    if (_watching || IsClosing() || PopupManager::isHavePopup()) return;
    auto ask = std::make_shared<GameLossPopupParams>();
    ask->title = "END THE GAME?";
    ask->message = "The board is full. End this game, or keep your last chance?";
    ask->loseLabel = "END GAME";
    engine::Handle<BombConfirmDialog> self(this);
    ask->onLose = [self] {
        if (BombConfirmDialog* d = self.Get()) d->OnCloseBtn();
    };
    AskBeforeLosingGame(services, std::move(ask));
}

void BombConfirmDialog::Hide() {
    if (OnCloseFinish) ModalView::Hide();
}

}  // namespace marblix
