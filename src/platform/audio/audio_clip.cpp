/*
 * Turns PCM of any positive channel count and rate into one fixed format, so whatever plays a clip
 * never has to convert. The constructor first settles the channel count and then the rate, because
 * the resampler reads its input as stereo pairs. Silent and streamed clips leave the sample vector
 * empty and carry only a frame count, which the length is then computed from.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_stream.hpp"

namespace engine {

namespace {

// Needs a positive channel count, which the constructor has checked. The division rounds down, so
// an incomplete last frame is dropped: 14 samples in 6 channels give 2 frames.
std::vector<std::int16_t> ToStereo(const std::vector<std::int16_t>& in, int channels) {
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const std::int16_t* src = &in[f * static_cast<std::size_t>(channels)];
        out[f * 2] = src[0];
        out[f * 2 + 1] = channels > 1 ? src[1] : src[0];
    }
    return out;
}

// Linear interpolation is plenty for the short synthesised sounds this game plays.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& stereo, int fromRate) {
    const std::size_t inFrames = stereo.size() / 2;
    if (inFrames == 0) return {};
    // Source frames to advance per output frame. From 22050 Hz it is 0.5, so 100 frames become
    // 200, and output frame 3 sits at 1.5, halfway between source frames 1 and 2.
    const double step = static_cast<double>(fromRate) / AudioClip::kSampleRate;
    const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / step));
    std::vector<std::int16_t> out(outFrames * 2);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * step;
        // Both indices stop at the last source frame, so the tail repeats that frame instead of
        // reading past the end.
        const std::size_t i = std::min(static_cast<std::size_t>(pos), inFrames - 1);
        const std::size_t j = std::min(i + 1, inFrames - 1);
        const double t = pos - static_cast<double>(i);
        for (int c = 0; c < 2; ++c) {
            const double v = stereo[i * 2 + c] * (1.0 - t) + stereo[j * 2 + c] * t;
            out[f * 2 + c] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)) {
    if (channels <= 0 || sampleRate <= 0) return;  // nothing playable: an empty clip
    if (channels == kChannels) {
        samples.resize(samples.size() - samples.size() % kChannels);  // a torn last frame is dropped
        samples_ = std::move(samples);
    } else {
        samples_ = ToStereo(samples, channels);
    }
    if (sampleRate != kSampleRate) samples_ = Resample(samples_, sampleRate);
}

// Defined here so the backend's data (which may stop a playing sound) goes before the samples.
AudioClip::~AudioClip() { backend_.reset(); }

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{});
    // A negative length becomes 0, and a fraction of a frame is cut off: 0.5 seconds is 22050
    // frames.
    clip->silentFrames_ = static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, std::shared_ptr<AudioStream> stream, double seconds) {
    auto clip = Silence(std::move(name), seconds);
    clip->stream_ = std::move(stream);
    return clip;
}

float AudioClip::length() const { return static_cast<float>(frameCount()) / static_cast<float>(kSampleRate); }

}  // namespace engine
