#include "presentation/setting_board.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/mute_switches.hpp"

namespace marblix {

engine::GameObject* SettingBoard::board() const { return gameObject().Find(BOARD_PATH); }
engine::GameObject* SettingBoard::musicBtn() const { return gameObject().Find(MUSIC_BTN_PATH); }
engine::GameObject* SettingBoard::soundBtn() const { return gameObject().Find(SOUND_BTN_PATH); }

void SettingBoard::Start() {
    // The switches' icons follow the channels; the toggle's follows them.
    if (auto* switches = gameObject().GetComponent<MuteSwitches>()) {
        // The callback holds a handle, so it does nothing once this board is gone.
        engine::Handle<SettingBoard> self(this);
        switches->onRefreshed = [self] {
            if (SettingBoard* owner = self.Get()) owner->RefreshToggleIcon();
        };
    }
    // Covers a refresh that MuteSwitches made before the callback was set.
    RefreshToggleIcon();
}

void SettingBoard::Update() {
    if (isShowed && PressedElsewhere()) SetShowed(false);
}

bool SettingBoard::PressedElsewhere() const {
    const engine::InputState* in = engine::Input::state;
    if (!in || !in->buttonDown) return false;
    // The toggle counts as inside: otherwise its press would fold the board here and its click
    // would open it again.
    for (engine::GameObject* b : {musicBtn(), soundBtn(), toggle.Get()}) {
        const auto* rect = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (rect && rect->ScreenRect().Contains(in->mousePosition)) return false;
    }
    return true;
}

void SettingBoard::RefreshToggleIcon() {
    const AudioManager* sound = audio.Get();
    engine::Image* icon = toggleIcon.Get();
    if (!sound || !icon) return;
    const engine::SpritePtr& want = sound->isMusicMuted() && sound->isSoundMuted() ? soundOffIcon : soundOnIcon;
    if (want) icon->sprite = want;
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

}  // namespace marblix
