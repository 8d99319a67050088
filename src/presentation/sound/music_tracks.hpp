#pragma once
// The two background music loops. Each is rendered as a circular mix, so playing the clip on a
// loop repeats it without a seam.
#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

// Lengths of the two loops, known without rendering them.
inline constexpr double HOME_MUSIC_SECONDS = 12.8;
inline constexpr double PLAY_MUSIC_SECONDS = 16.0;

// Calm: F major, 75 beats a minute, four bars (12.8 s): soft pad, slow arpeggio, a sparse bell line.
PcmClip RenderHomeMusic();

// Livelier: C major, 120 beats a minute, eight bars (16 s): pad, sixteenth arpeggio, bass, light
// drums, and a melody in the second half.
PcmClip RenderPlayMusic();

}  // namespace marblix
