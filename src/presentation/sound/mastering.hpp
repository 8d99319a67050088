#pragma once
// Last steps from a float mix to a clip: DC removal, edge fades, level, 16-bit conversion.
#include "presentation/sound/pcm_clip.hpp"
#include "presentation/sound/stereo_buffer.hpp"

namespace marblix {

// Effects are levelled to the same short-term loudness and never peak above this.
inline constexpr float EFFECT_PEAK_DB = -3.0f;
inline constexpr float EFFECT_LOUDNESS_DB = -15.0f;
inline constexpr float MUSIC_PEAK_DB = -3.0f;
// Music sits under the effects: its average loudness is a few dB below theirs.
inline constexpr float MUSIC_LOUDNESS_DB = -22.0f;

// Smooth saturation: transparent below 0.8, approaches but never reaches 1.
float SoftClip(float x);

// `trimDb` nudges an effect against the common loudness (quieter ticks, say).
PcmClip FinishEffect(StereoBuffer& mix, float trimDb = 0.0f);

// For a circular mix: levels to MUSIC_LOUDNESS_DB (never above MUSIC_PEAK_DB) and keeps the
// loop's join intact.
PcmClip FinishLoop(StereoBuffer& mix);

}  // namespace marblix
