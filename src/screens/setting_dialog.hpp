#pragma once
// The pause menu of a game: stops game time while open, switches music and sound effects (the
// MuteSwitches beside it), and leaves for Home (saving the game), back to the game, or into a fresh
// game of the mode. A fresh game loses the one in play, so it is asked for first (GameLossPopup);
// a game given up that way still counts its score toward the best.
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class SettingDialog : public BaseDialog, public BackKeyTarget {
public:
    // Where the two switches sit in the template, from the dialog's root.
    static constexpr const char* MUSIC_BTN_PATH = "Panel/Content/Buttons/MusicBtn";
    static constexpr const char* SOUND_BTN_PATH = "Panel/Content/Buttons/SoundBtn";
    static constexpr const char* SYMBOLS_BTN_PATH = "Panel/Content/Buttons/SymbolsBtn";
    static constexpr const char* HINTS_BTN_PATH = "Panel/Content/Buttons/HintsBtn";

    engine::GameObject* musicBtn() const;
    engine::GameObject* soundBtn() const;

    void Initialize(DialogParamsPtr dialogParams_) override;
    // Colour-blind aid: a symbol on every ball.
    void OnSymbolsBtnClick();
    // The move hint of Normal games, on or off.
    void OnHintsBtnClick();
    void OnHomeBtnClick();
    void OnResumeBtnClick();
    void OnReplayBtnClick();
    // "?": how to play in the pause menu's place (game time stays stopped); closing the pages brings
    // the pause menu back.
    void OnHowToPlayBtnClick();
    // End of the close animation: the banner comes back, then the follow-up runs.
    void Hide() override;
    void OnBackKey() override { OnResumeBtnClick(); }

private:
    // Replay once it is settled that the game in play may go.
    void Replay();
    // The three leaving buttons share this: an interstitial first, then the same continuation
    // whether it was shown or not. Only the first leaving tap counts.
    void Leave(Action<> continuation_, bool advert_ = true);
    bool _leaving = false;
};

}  // namespace marblix
