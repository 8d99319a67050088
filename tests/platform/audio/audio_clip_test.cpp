/*
 * Builds clips from raw 16-bit samples and checks that they are stored as interleaved stereo at
 * 44100 Hz, whatever the source format was.
 */
#include "platform/audio/audio_clip.hpp"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;

// inputSamples counts single values over all channels, not frames: 44100 stereo values are 22050
// frames, or 0.5 s.
struct ClipCase {
    int channels;
    int sampleRate;
    std::size_t inputSamples;
    float seconds;
};

class AudioClipFormat : public testing::TestWithParam<ClipCase> {};

TEST_P(AudioClipFormat, BecomesStereoAt44100WithTheSameLength) {
    const ClipCase c = GetParam();
    AudioClip clip("c", std::vector<std::int16_t>(c.inputSamples, 1000), c.channels, c.sampleRate);
    EXPECT_NEAR(clip.length(), c.seconds, 1e-4);
    EXPECT_EQ(clip.samples().size(), clip.frameCount() * 2);
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 22050.5, cut to 22050.
    // The 48000 Hz case has 48000 frames, which become 44100.
    EXPECT_EQ(clip.frameCount(), static_cast<std::size_t>(c.seconds * 44100 + 0.5f));
}

INSTANTIATE_TEST_SUITE_P(AudioClip, AudioClipFormat,
                         testing::Values(ClipCase{2, 44100, 44100, 0.5f},  // stereo: as is
                                         ClipCase{1, 44100, 22050, 0.5f},  // mono: doubled
                                         ClipCase{1, 22050, 11025, 0.5f},  // mono at half the rate
                                         ClipCase{2, 48000, 96000, 1.0f},  // another rate
                                         ClipCase{2, 44100, 44101, 0.5f},  // a torn last frame is dropped
                                         ClipCase{0, 44100, 100, 0.0f}));  // nonsense: empty, not a crash

// Distinct values reveal the order: each one appears twice in a row, left then right, with its
// sign kept.
TEST(AudioClip, MonoSampleGoesToBothChannels) {
    AudioClip clip("m", {100, -200, 300}, 1);
    EXPECT_EQ(clip.samples(), (std::vector<std::int16_t>{100, 100, -200, -200, 300, 300}));
    EXPECT_EQ(clip.name(), "m");
}

}  // namespace
