/*
 * Renders the two music loops and measures the finished samples: length and format, loudness, the
 * join from end to start, and repeatability. The parameterised tests run once per track index and
 * read the clips through one shared cache, since a render is costly. The repeatability test makes
 * a second render on purpose and compares it with the cached one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "presentation/sound/loop_render.hpp"
#include "presentation/sound/sound_library.hpp"

namespace marblix {
namespace {

// Rendered once for the whole suite: each track takes a good part of a tenth of a second.
const PcmClip& Track(int index) {
    // Both tracks are rendered on the first call and kept until the program ends, so references to
    // them stay valid. The index must be 0 or 1, as it is used without a range check.
    static const std::vector<PcmClip> tracks = [] {
        std::vector<PcmClip> t;
        for (int i = 0; i < 2; ++i) t.push_back(RenderLoop(*FindMusicScore(i)));
        return t;
    }();
    return tracks[static_cast<std::size_t>(index)];
}

int SampleAt(const PcmClip& clip, std::size_t frame, int channel) {
    // Samples are interleaved, left before right: frame 3 on channel 1 is samples[7]. The int
    // result leaves room for the difference of two 16-bit samples.
    return clip.samples[frame * 2 + static_cast<std::size_t>(channel)];
}

class MusicTrackTest : public ::testing::TestWithParam<int> {};

TEST_P(MusicTrackTest, IsAStereoLoopOfEightToSixteenSecondsAsLongAsItsListedLength) {
    const PcmClip& clip = Track(GetParam());
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number does not lose one: 440999.9999 still gives 441000.
    EXPECT_EQ(clip.FrameCount(), static_cast<std::size_t>(FindMusicTrack(GetParam())->seconds * 44100 + 0.5));
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_GE(clip.Seconds(), 8.0);
    EXPECT_LE(clip.Seconds(), 16.0);
}

TEST_P(MusicTrackTest, PlaysThroughoutAndPeaksBelowFullScale) {
    const PcmClip& clip = Track(GetParam());
    int peak = 0;
    double power = 0.0;
    for (auto s : clip.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        power += static_cast<double>(s) * s;
    }
    // This is the mean square over both channels against full scale, hence the factor 10 where the
    // peak, an amplitude, takes 20. An all-zero clip would pass the peak limit with minus
    // infinity, but fails here.
    const double rmsDb = 10.0 * std::log10(power / static_cast<double>(clip.samples.size()) / (32768.0 * 32768.0));
    EXPECT_LE(20.0 * std::log10(peak / 32768.0), -2.9);
    EXPECT_GT(rmsDb, -30.0);
    // No silent stretch: every second has sound in it.
    for (std::size_t second = 0; second + 1 <= static_cast<std::size_t>(clip.Seconds()); ++second) {
        // Only whole seconds are scanned, and only the left channel: a 12.6 second track is
        // checked for seconds 0 to 11.
        int loudest = 0;
        for (std::size_t f = second * 44100; f < (second + 1) * 44100; ++f) {
            loudest = std::max(loudest, std::abs(SampleAt(clip, f, 0)));
        }
        EXPECT_GT(loudest, 1000) << "second " << second;
    }
}

TEST_P(MusicTrackTest, EndJoinsTheStartWithoutAJump) {
    const PcmClip& clip = Track(GetParam());
    const std::size_t frames = clip.FrameCount();
    // What a step between neighbouring frames normally looks like inside the track.
    std::vector<int> steps;
    steps.reserve(frames);
    for (std::size_t f = 1; f < frames; ++f) {
        steps.push_back(std::max(std::abs(SampleAt(clip, f, 0) - SampleAt(clip, f - 1, 0)),
                                 std::abs(SampleAt(clip, f, 1) - SampleAt(clip, f - 1, 1))));
    }
    // The 99th percentile is used because the largest step may come from a single sharp attack and
    // would excuse an audible click at the join. nth_element puts that one value in its sorted
    // place without sorting the rest; with 440999 steps it is index 436589.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_LE(std::abs(SampleAt(clip, 0, ch) - SampleAt(clip, frames - 1, ch)), usual) << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(HomeAndPlay, MusicTrackTest, ::testing::Values(0, 1),
                         [](const auto& info_) { return info_.param == 0 ? "Home" : "Play"; });

// Exact equality means a render may not depend on state left behind by an earlier one.
TEST(MusicTrackTest, SameMusicOnEveryRender) { EXPECT_EQ(RenderLoop(*FindMusicScore(0)).samples, Track(0).samples); }

TEST(MusicTrackTest, HomeAndPlayAreDifferentTracks) { EXPECT_NE(Track(0).samples.size(), Track(1).samples.size()); }

}  // namespace
}  // namespace marblix
