#pragma once
// A small slide-out board on the play screen with the music and sound switches (MuteSwitches on the
// same object). Its child "BG" is the board and carries an animator whose bool "isShowed" slides it
// out or back; the switches are "BG/MusicBtn" and "BG/SoundBtn".
// Only its buttons take taps: a press anywhere else folds it away and still reaches what lies
// beneath (a cell of the board). The toggle's own icon shows silence while both channels are muted.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace marblix {

class AudioManager;

class SettingBoard : public engine::Component {
public:
    static constexpr const char* BOARD_PATH = "BG";
    static constexpr const char* MUSIC_BTN_PATH = "BG/MusicBtn";
    static constexpr const char* SOUND_BTN_PATH = "BG/SoundBtn";
    static constexpr const char* SHOWED_PARAMETER = "isShowed";

    engine::Handle<AudioManager> audio;  // from the HUD's context
    bool isShowed = false;
    engine::Handle<engine::GameObject> toggle;  // the button that slides the board out
    engine::Handle<engine::Image> toggleIcon;
    engine::SpritePtr soundOnIcon, soundOffIcon;

    engine::GameObject* board() const;
    engine::GameObject* musicBtn() const;
    engine::GameObject* soundBtn() const;

    void Start() override;
    void Update() override;

    void OnSettingBtnClick();

private:
    void RefreshToggleIcon();
    void SetShowed(bool showed_);
    // A press began this frame outside the board's buttons.
    bool PressedElsewhere() const;
};

}  // namespace marblix
