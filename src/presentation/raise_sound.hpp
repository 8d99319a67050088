#pragma once
// How scenes make a sound: they say what happened and the sound layer plays what it sounds like.
// Nothing is heard where no audio manager lives (a bare test scene, a tool).
#include "presentation/sound/sound_cue.hpp"

namespace marblix {

void RaiseSound(SoundCue cue_);

}  // namespace marblix
