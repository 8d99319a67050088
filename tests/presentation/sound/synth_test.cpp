/*
 * Adds single notes to a stereo buffer and examines the raw float samples for pitch, for silence
 * outside the note, and for equality between cached and directly rendered tones. Times are given
 * in seconds and turn into frame indices at 44100 a second, which is where the bare numbers in the
 * checks come from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/sound/tone_cache.hpp"
#include "presentation/sound/voice.hpp"

namespace marblix {
namespace {

int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Zero counts as positive, so a wave passing exactly through zero, such as -0.1, 0, 0.1, gives
    // one crossing and not two.
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

TEST(SynthTest, NotesSoundAtTheirPitch) {
    EXPECT_FLOAT_EQ(NoteHz(69), 440.0f);
    // Twelve semitones above note 69 is one octave, so the frequency doubles.
    EXPECT_NEAR(NoteHz(81), 880.0f, 0.01f);
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        StereoBuffer b(SAMPLE_RATE);
        AddTone(b, 0.0,
                {.wave = wave,
                 .frequency = 441.0f,
                 .gate = 0.9f,
                 .envelope = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f}});
        // Half a second in the held part: 441 cycles a second, two crossings each.
        EXPECT_NEAR(ZeroCrossings(b.Left(), 11025, 33075), 441, 2) << static_cast<int>(wave);
    }
}

TEST(SynthTest, ANoteFallsSilentAfterItsRelease) {
    StereoBuffer b(SAMPLE_RATE);
    AddTone(b, 0.1,
            {.frequency = 300.0f,
             .gate = 0.2f,
             .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f}});
    float before = 0.0f, during = 0.0f, after = 0.0f;
    for (std::size_t i = 0; i < b.Frames(); ++i) {
        const float a = std::fabs(b.Left()[i]);
        // The note starts at frame 4410 (0.1 s), is held for 8820 frames until 13230, and its
        // release ends at 17640. Frames between 13230 and 17640 go into no group, since the sound
        // is fading there and has no fixed level.
        if (i < 4410)
            before = std::max(before, a);
        else if (i < 4410 + 8820)
            during = std::max(during, a);
        else if (i >= 4410 + 8820 + 4410)
            after = std::max(after, a);
    }
    EXPECT_EQ(before, 0.0f);
    EXPECT_GT(during, 0.1f);
    EXPECT_EQ(after, 0.0f);
}

TEST(SynthTest, CachedTonesAddUpExactlyLikeRenderedOnes) {
    const ToneParams pluck{.wave = Waveform::Saw,
                           .frequency = 220.0f,
                           .gate = 0.1f,
                           .unison = 2,
                           .detuneCents = 8.0f,
                           .spread = 0.5f,
                           .lowpass = 2000.0f,
                           .seed = 7};
    // A circular buffer, with the last note running over the end and on into the start.
    StereoBuffer direct(SAMPLE_RATE / 2, true), cached(SAMPLE_RATE / 2, true);
    ToneCache cache;
    // The note at 0.45 s with a gate of 0.1 s is held until 0.55 s, past the end of the 0.5 s
    // buffer, so both paths have to wrap.
    for (double at : {0.0, 0.13, 0.31, 0.45}) {
        AddTone(direct, at, pluck);
        cache.Add(cached, at, pluck);
    }
    // Four notes with the same parameters count as one tone, so the start time must not be part of
    // what tells tones apart.
    EXPECT_EQ(cache.DistinctTones(), 1u);
    EXPECT_EQ(direct.Left(), cached.Left());
    EXPECT_EQ(direct.Right(), cached.Right());
    EXPECT_NE(direct.Left()[100], 0.0f);  // the wrapped tail really reached the start
}

}  // namespace
}  // namespace marblix
