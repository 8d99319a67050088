#include "presentation/mute_switches.hpp"

#include "platform/core/game_object.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/raise_sound.hpp"

namespace marblix {

void MuteSwitches::Start() { Refresh(); }

void MuteSwitches::Update() {
    auto audio = AudioManager::instance();
    if (audio && audio->muteChanges != _seenChanges) Refresh();
}

void MuteSwitches::ToggleMusic() {
    if (auto audio = AudioManager::instance()) audio->isMusicMuted(!audio->isMusicMuted());
    RaiseSound(SoundCue::ButtonPressed);
    Refresh();
}

void MuteSwitches::ToggleSound() {
    if (auto audio = AudioManager::instance()) audio->isSoundMuted(!audio->isSoundMuted());
    // After the switch: turning effects off is silent, turning them on clicks.
    RaiseSound(SoundCue::ButtonPressed);
    Refresh();
}

void MuteSwitches::Refresh() {
    auto audio = AudioManager::instance();
    if (!audio) return;
    _seenChanges = audio->muteChanges;
    ShowOffIcon(gameObject().Find(musicPath), audio->isMusicMuted());
    ShowOffIcon(gameObject().Find(soundPath), audio->isSoundMuted());
    if (onRefreshed) onRefreshed();
}

void MuteSwitches::ShowOffIcon(engine::GameObject* button, bool off) {
    if (!button) return;
    if (engine::GameObject* icon = button->Find("OffIcon")) icon->SetActive(off);
}

}  // namespace marblix
