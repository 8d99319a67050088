#pragma once
// A small slide-out board on the play screen with a music and a sound switch, each showing its
// "OffIcon" while that channel is muted. Its child "BG" is the board and carries an animator whose
// bool "isShowed" slides it out or back; the switches are "BG/MusicBtn" and "BG/SoundBtn".
#include "platform/core/component.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class SettingBoard : public engine::Component {
public:
    static constexpr const char* BOARD_PATH = "BG";
    static constexpr const char* MUSIC_BTN_PATH = "BG/MusicBtn";
    static constexpr const char* SOUND_BTN_PATH = "BG/SoundBtn";
    static constexpr const char* SHOWED_PARAMETER = "isShowed";

    bool isShowed = false;

    engine::GameObject* board() const;
    engine::GameObject* musicBtn() const;
    engine::GameObject* soundBtn() const;

    void Start() override;
    // The pause menu switches the same channels, so the icons follow the state, not just our taps.
    void Update() override;

    void OnSettingBtnClick();
    void OnMusicBtnClick();
    void OnSoundBtnClick();

private:
    void RefreshOffIcons();
    int seenMuteChanges_ = -1;
    static void ShowOffIcon(engine::GameObject* button_, bool muted_);
};

}  // namespace marblix
