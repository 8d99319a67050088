#include "screens/load_game_dialog.hpp"

#include <memory>

#include "ui/game_manager.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/load_game_dialog_params.hpp"

namespace marblix {

void LoadGameDialog::Initialize(DialogParamsPtr dialogParams_) {
    RaiseSound(SoundCue::WindowOpened);
    BaseDialog::Initialize(dialogParams_);
    if (auto params = std::dynamic_pointer_cast<LoadGameDialogParams>(dialogParams_)) {
        _onLoad = params->onLoad;
        _onDismiss = params->onDismiss;
    }
}

void LoadGameDialog::OnOkBtnClick() {
    // One answer only: a second tap during the close must not flip the choice.
    if (_answered) return;
    _answered = true;
    if (GameManager* game = services.game.Get()) game->loadSavedGame = true;
    PlayClose();
    RaiseSound(SoundCue::ButtonPressed);
}

void LoadGameDialog::OnCancelBtnClick() {
    if (_answered) return;
    _answered = true;
    if (GameManager* game = services.game.Get()) game->loadSavedGame = false;
    PlayClose();
    RaiseSound(SoundCue::WindowClosed);
}

void LoadGameDialog::OnBackKey() {
    if (_answered) return;
    _answered = true;
    if (GameManager* game = services.game.Get()) game->loadSavedGame = false;
    // Closing the question is not a choice: the dialog goes and the dismissal runs, nothing starts.
    _dismissed = true;
    PlayClose();
    RaiseSound(SoundCue::WindowClosed);
}

void LoadGameDialog::Hide() {
    Action<> next = std::move(_dismissed ? _onDismiss : _onLoad);
    _onLoad = _onDismiss = nullptr;
    if (_dismissed) HideThroughManager();
    Invoke(next);
}

}  // namespace marblix
