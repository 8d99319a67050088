#pragma once
// Last steps from a float mix to a clip: DC removal, edge fades, level, 16-bit conversion.
#include <cstddef>
#include <cstdint>

#include "presentation/sound/filters.hpp"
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

// How loud a mix sounds, frame by frame: lows are discounted (a rumble sounds quieter than its energy
// says). Fed every frame of a loop in order, its average is what the loop is levelled by.
class LoudnessMeter {
public:
    // The weighted power of the next frame.
    double Power(float left, float right) {
        const float l = l2_.Highpass(l1_.Highpass(left));
        const float r = r2_.Highpass(r1_.Highpass(right));
        return 0.5 * (static_cast<double>(l) * l + static_cast<double>(r) * r);
    }
    void Add(float left, float right) {
        sum_ += Power(left, right);
        ++frames_;
    }
    float Average() const;

private:
    OnePole l1_{200.0f}, l2_{200.0f}, r1_{200.0f}, r2_{200.0f};
    double sum_ = 0.0;
    std::size_t frames_ = 0;
};

// The gain that takes a loop of this peak and average loudness to MUSIC_LOUDNESS_DB, never above
// MUSIC_PEAK_DB; and one mixed sample at that gain as the clip holds it.
float LoopGain(float peak, float averageLoudness);
std::int16_t LoopSample(float x, float gain);

// For a circular mix: levels to MUSIC_LOUDNESS_DB (never above MUSIC_PEAK_DB) and keeps the
// loop's join intact.
PcmClip FinishLoop(StereoBuffer& mix);

}  // namespace marblix
