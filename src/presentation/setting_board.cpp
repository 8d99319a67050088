#include "presentation/setting_board.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/audio_manager.hpp"

namespace marblix {

engine::GameObject* SettingBoard::board() const { return gameObject().Find(BOARD_PATH); }
engine::GameObject* SettingBoard::musicBtn() const { return gameObject().Find(MUSIC_BTN_PATH); }
engine::GameObject* SettingBoard::soundBtn() const { return gameObject().Find(SOUND_BTN_PATH); }

void SettingBoard::ShowOffIcon(engine::GameObject* button_, bool muted_) {
    if (!button_) return;
    if (engine::GameObject* off = button_->Find("OffIcon")) off->SetActive(muted_);
}

void SettingBoard::Start() { RefreshOffIcons(); }

void SettingBoard::Update() {
    // The pause menu switches the same channels: follow it, without looking every frame.
    if (AudioManager::instance()->muteChanges != seenMuteChanges_) RefreshOffIcons();
    if (isShowed && PressedElsewhere()) SetShowed(false);
}

bool SettingBoard::PressedElsewhere() const {
    const engine::InputState* in = engine::Input::state;
    if (!in || !in->buttonDown) return false;
    for (engine::GameObject* b : {musicBtn(), soundBtn(), toggle.Get()}) {
        const auto* rect = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (rect && rect->ScreenRect().Contains(in->mousePosition)) return false;
    }
    return true;
}

void SettingBoard::RefreshOffIcons() {
    AudioManager* audio = AudioManager::instance();
    seenMuteChanges_ = audio->muteChanges;
    ShowOffIcon(musicBtn(), audio->isMusicMuted());
    ShowOffIcon(soundBtn(), audio->isSoundMuted());
    if (engine::Image* icon = toggleIcon.Get()) {
        const engine::SpritePtr& want = audio->isMusicMuted() && audio->isSoundMuted() ? soundOffIcon : soundOnIcon;
        if (want && icon->sprite != want) {
            icon->sprite = want;
        }
    }
}

void SettingBoard::SetShowed(bool showed_) {
    isShowed = showed_;
    if (engine::GameObject* bg = board())
        if (auto* animator = bg->GetComponent<engine::Animator>()) animator->SetBool(SHOWED_PARAMETER, isShowed);
}

void SettingBoard::OnSettingBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    SetShowed(!isShowed);
}

void SettingBoard::OnMusicBtnClick() {
    AudioManager* audio = AudioManager::instance();
    audio->isMusicMuted(!audio->isMusicMuted());
    RaiseSound(SoundCue::ButtonPressed);
    ShowOffIcon(musicBtn(), audio->isMusicMuted());
    RefreshOffIcons();
}

void SettingBoard::OnSoundBtnClick() {
    AudioManager* audio = AudioManager::instance();
    audio->isSoundMuted(!audio->isSoundMuted());
    // After the switch: turning effects off is silent, turning them on clicks.
    RaiseSound(SoundCue::ButtonPressed);
    RefreshOffIcons();
}

}  // namespace marblix
