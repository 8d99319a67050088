/*
 * Brings stereo float mixes to their target level and converts them to interleaved 16-bit clips.
 * One-shot effects are first stripped of offset and faded in place, then levelled by their loudest
 * short window; loops keep their edges and are levelled by their average over every frame. Both
 * take the smaller of a peak gain and a loudness gain, then go through the soft clipper on the way
 * to integers.
 */
#include "presentation/sound/mastering.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/sound/filters.hpp"

namespace marblix {
namespace {

constexpr float FADE_IN_SECONDS = 0.0015f;
constexpr float FADE_OUT_SECONDS = 0.012f;
constexpr float LOUDNESS_WINDOW_SECONDS = 0.05f;
constexpr float DC_CUTOFF_HZ = 20.0f;

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

void RemoveDc(std::vector<float>& ch) {
    OnePole lp(DC_CUTOFF_HZ);
    for (float& x : ch) x -= lp.Lowpass(x);
}

void FadeEdges(std::vector<float>& ch) {
    const std::size_t n = ch.size();
    const auto in = std::min(n, static_cast<std::size_t>(FADE_IN_SECONDS * SAMPLE_RATE));
    const auto out = std::min(n, static_cast<std::size_t>(FADE_OUT_SECONDS * SAMPLE_RATE));
    // The first frame is multiplied by zero. In a clip shorter than both fades together, the two
    // overlap and multiply.
    for (std::size_t i = 0; i < in; ++i) {
        ch[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        // The very last frame lands on zero.
        const float x = static_cast<float>(i) / static_cast<float>(out > 1 ? out - 1 : 1);
        ch[n - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
    }
}

float Peak(const StereoBuffer& mix) {
    float peak = 0.0f;
    for (float x : mix.Left()) peak = std::max(peak, std::fabs(x));
    for (float x : mix.Right()) peak = std::max(peak, std::fabs(x));
    return peak;
}

// Loudest 50 ms of the sound.
float ShortTermLoudness(const StereoBuffer& mix) {
    const std::size_t n = mix.Frames();
    // A clip shorter than the window is averaged over its own length; the floor of 1 avoids
    // dividing by zero when it is empty.
    const std::size_t window =
        std::max<std::size_t>(1, std::min(n, static_cast<std::size_t>(LOUDNESS_WINDOW_SECONDS * SAMPLE_RATE)));
    std::vector<double> power(n);
    double sum = 0.0, best = 0.0;
    LoudnessMeter meter;
    for (std::size_t i = 0; i < n; ++i) {
        power[i] = meter.Power(mix.Left()[i], mix.Right()[i]);
        sum += power[i];
        // Drops the frame that just left the window, so a step costs the same whatever the
        // window's length.
        if (i >= window) sum -= power[i - window];
        best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(best / static_cast<double>(window)));
}

// Rounds to nearest; the input is already within (-1, 1).
std::int16_t ToSample(float x) {
    const float s = x * 32767.0f;
    return static_cast<std::int16_t>(s >= 0.0f ? s + 0.5f : s - 0.5f);
}

PcmClip ToPcm(const StereoBuffer& mix, float gain) {
    PcmClip clip;
    clip.samples.resize(mix.Frames() * 2);
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        clip.samples[2 * i] = ToSample(SoftClip(mix.Left()[i] * gain));
        clip.samples[2 * i + 1] = ToSample(SoftClip(mix.Right()[i] * gain));
    }
    return clip;
}

}  // namespace

float SoftClip(float x) {
    constexpr float knee = 0.8f;
    const float a = std::fabs(x);
    // Negated so that NaN also lands here and becomes silence. Above the knee, 1.0 gives 0.8 + 0.2
    // * tanh(1), about 0.95.
    if (!(a > knee)) return std::isnan(x) ? 0.0f : x;
    const float y = knee + (1.0f - knee) * std::tanh((a - knee) / (1.0f - knee));
    return std::copysign(y, x);
}

PcmClip FinishEffect(StereoBuffer& mix, float trimDb) {
    // The order matters: the DC filter would lift faded edges off zero again, and the level must
    // be measured on the signal that gets converted.
    RemoveDc(mix.Left());
    RemoveDc(mix.Right());
    FadeEdges(mix.Left());
    FadeEdges(mix.Right());
    const float peak = Peak(mix);
    const float loud = ShortTermLoudness(mix);
    float gain = 0.0f;
    if (peak > 0.0f) {
        gain = DbToGain(EFFECT_PEAK_DB) / peak;
        // The trim shifts the loudness target, not the peak ceiling. With peak 0.5, loudness 0.2
        // and no trim, the gains are about 1.42 and 0.89, so 0.89 wins.
        if (loud > 0.0f) gain = std::min(gain, DbToGain(EFFECT_LOUDNESS_DB + trimDb) / loud);
    }
    return ToPcm(mix, gain);
}

float LoudnessMeter::Average() const {
    return frames_ == 0 ? 0.0f : static_cast<float>(std::sqrt(sum_ / static_cast<double>(frames_)));
}

float LoopGain(float peak, float averageLoudness) {
    // Stays 0 for a silent loop, which also avoids dividing by a zero peak.
    float gain = 0.0f;
    if (peak > 0.0f) {
        gain = DbToGain(MUSIC_PEAK_DB) / peak;
        if (averageLoudness > 0.0f) gain = std::min(gain, DbToGain(MUSIC_LOUDNESS_DB) / averageLoudness);
    }
    return gain;
}

std::int16_t LoopSample(float x, float gain) { return ToSample(SoftClip(x * gain)); }

PcmClip FinishLoop(StereoBuffer& mix) {
    // No DC filter here: the music has no offset to remove (no saturation), and skipping it keeps
    // the loop's join untouched.
    LoudnessMeter meter;
    for (std::size_t i = 0; i < mix.Frames(); ++i) meter.Add(mix.Left()[i], mix.Right()[i]);
    return ToPcm(mix, LoopGain(Peak(mix), meter.Average()));
}

}  // namespace marblix
