#include "presentation/raise_sound.hpp"

#include "presentation/audio_manager.hpp"

namespace marblix {

void RaiseSound(SoundCue cue_) {
    if (auto audio = AudioManager::instance()) audio->Play(cue_);
}

}  // namespace marblix
