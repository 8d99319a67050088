#pragma once
// The two background music loops, written once and kept as scores (a few kilobytes of notes, not
// megabytes of samples). Each is a circular mix, so playing it on a loop repeats it without a seam.
#include "presentation/sound/music_score.hpp"

namespace marblix {

// Calm: F major, 75 beats a minute, four bars (12.8 s): soft pad, slow arpeggio, a sparse bell line.
const MusicScore& HomeMusic();

// Livelier: C major, 120 beats a minute, eight bars (16 s): pad, sixteenth arpeggio, bass, light
// drums, and a melody in the second half.
const MusicScore& PlayMusic();

}  // namespace marblix
