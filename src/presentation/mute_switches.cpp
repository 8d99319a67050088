#include "presentation/mute_switches.hpp"

#include "platform/core/game_object.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/raise_sound.hpp"

namespace marblix {

void MuteSwitches::Start() { Refresh(); }

void MuteSwitches::Update() {
    const AudioManager* sound = audio.Get();
    if (sound && sound->muteChanges != _seenChanges) Refresh();
}

void MuteSwitches::ToggleMusic() {
    if (AudioManager* sound = audio.Get()) sound->isMusicMuted(!sound->isMusicMuted());
    RaiseSound(SoundCue::ButtonPressed);
    Refresh();
}

void MuteSwitches::ToggleSound() {
    if (AudioManager* sound = audio.Get()) sound->isSoundMuted(!sound->isSoundMuted());
    // After the switch: turning effects off is silent, turning them on clicks.
    RaiseSound(SoundCue::ButtonPressed);
    Refresh();
}

void MuteSwitches::Refresh() {
    const AudioManager* sound = audio.Get();
    if (!sound) return;
    _seenChanges = sound->muteChanges;
    ShowOffIcon(gameObject().Find(musicPath), sound->isMusicMuted());
    ShowOffIcon(gameObject().Find(soundPath), sound->isSoundMuted());
    if (onRefreshed) onRefreshed();
}

void MuteSwitches::ShowOffIcon(engine::GameObject* button, bool off) {
    if (!button) return;
    // A button without an "OffIcon" child is left as it is.
    if (engine::GameObject* icon = button->Find("OffIcon")) icon->SetActive(off);
}

}  // namespace marblix
