#include "screens/game_loss_popup.hpp"

#include <memory>
#include <utility>

#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

void AskBeforeLosingGame(const GameServices& services_, std::shared_ptr<GameLossPopupParams> params_) {
    if (PopupManager* popups = services_.popups.Get()) popups->Show(PopupIndex::GameLossPopup, std::move(params_));
}

void GameLossPopup::Initialize(PopupParamsPtr popupParams_) {
    BasePopup::Initialize(popupParams_);
    RaiseSound(SoundCue::WindowOpened);
    auto params = std::dynamic_pointer_cast<GameLossPopupParams>(popupParams_);
    if (!params) return;
    if (engine::Text* t = title.Get()) t->text = params->title;
    if (engine::Text* t = message.Get()) t->text = params->message;
    if (engine::Text* t = loseLabel.Get()) t->text = params->loseLabel;
    _onLose = params->onLose;
    _onKeep = params->onKeep;
}

void GameLossPopup::OnKeepBtnClick() {
    if (IsClosing()) return;
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

void GameLossPopup::OnLoseBtnClick() {
    if (IsClosing()) return;
    _lose = true;
    RaiseSound(SoundCue::ButtonPressed);
    PlayClose();
}

void GameLossPopup::Hide() {
    Action<> next = std::move(_lose ? _onLose : _onKeep);
    _onLose = _onKeep = nullptr;
    PopupManager::HideAndRun(this, std::move(next));
}

}  // namespace marblix
