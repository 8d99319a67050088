#pragma once
// A whole music loop rendered in one go: every part into a loop-length scratch bus, then the echo
// and the room, then levelled. Tens of megabytes while it runs; the game plays music through
// MusicStream instead, and this is the reference its slices are held to.
#include "presentation/sound/music_score.hpp"
#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

PcmClip RenderLoop(const MusicScore& score_);

}  // namespace marblix
