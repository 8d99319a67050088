#pragma once
// A rendered sound: 16-bit signed samples, interleaved stereo (left, right, left, ...) at 44100 Hz.
// This is the mixer's default output format, so a clip can be handed over as raw samples as is.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace marblix {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

struct PcmClip {
    int sampleRate = SAMPLE_RATE;
    int channels = CHANNELS;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
    std::size_t ByteCount() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace marblix
