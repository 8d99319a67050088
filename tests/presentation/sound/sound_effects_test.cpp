/*
 * Renders the library's sound effects by name and checks the samples for format, length, level,
 * quiet edges and repeatability. The parameterised tests take their names from a list written out
 * here, and the library tests then compare that list's size with the library's own.
 * FindSoundEffect returns a render function rather than a clip, so each call of that function
 * makes the sound anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "presentation/sound/sound_library.hpp"

namespace marblix {
namespace {

double PeakDb(const PcmClip& clip) {
    int peak = 0;
    for (auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The floor of 1 keeps the logarithm finite: a silent clip gives about -90.3 dB and fails the
    // lower limit instead of yielding minus infinity.
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

// The audio manager asks for its sources by these names.
class SoundEffectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundEffectTest, RendersAShortStereoClipAtTheMixerRate) {
    const auto render = FindSoundEffect(GetParam());
    ASSERT_NE(render, nullptr);
    const PcmClip clip = render();
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, 2);
    // An even count means the last frame has both its left and its right sample.
    EXPECT_EQ(clip.samples.size() % 2, 0u);
    EXPECT_GE(clip.Seconds(), 0.05);
    EXPECT_LE(clip.Seconds(), 1.5);
}

TEST_P(SoundEffectTest, PeaksNearMinusThreeDecibelsWithoutClipping) {
    const PcmClip clip = FindSoundEffect(GetParam())();
    const double peak = PeakDb(clip);
    // In sample values the two limits allow a peak between about 11627 and 23466 out of 32768.
    EXPECT_LE(peak, -2.9);  // headroom: never at full scale
    EXPECT_GE(peak, -9.0);  // and not lost under the others
}

TEST_P(SoundEffectTest, StartsAndEndsInSilenceSoItDoesNotClick) {
    const PcmClip clip = FindSoundEffect(GetParam())();
    // Four samples are two stereo frames, so the first and last frame are distinct and the indices
    // counted back from the end cannot wrap below zero.
    ASSERT_GE(clip.samples.size(), 4u);
    const auto& s = clip.samples;
    EXPECT_LE(std::abs(s[0]), 64);
    EXPECT_LE(std::abs(s[1]), 64);
    EXPECT_LE(std::abs(s[s.size() - 2]), 64);
    EXPECT_LE(std::abs(s[s.size() - 1]), 64);
}

TEST_P(SoundEffectTest, SameSoundOnEveryRender) {
    const auto render = FindSoundEffect(GetParam());
    // Both clips come from separate calls, so noise that was seeded differently on each call would
    // show up here.
    EXPECT_EQ(render().samples, render().samples);
}

// The names double as test name suffixes, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllSources, SoundEffectTest,
                         ::testing::Values("buttonClick", "matchingSound", "playClick", "playSlide", "closeClick",
                                           "ballAppear", "ballMove", "purchased", "score", "popup", "pwBomb", "pwUndo",
                                           "pwHammer", "pwTNT", "coin", "bonus", "wrongMove"),
                         [](const auto& info_) { return std::string(info_.param); });

TEST(SoundLibraryTest, ListsEverySourceOnceAndNothingElse) {
    const auto effects = SoundEffects();
    // This equals the number of names in the list above. Since each of those must be found and no
    // library name may repeat, an effect added to only one of the two places is noticed.
    EXPECT_EQ(effects.size(), 17u);
    for (const auto& e : effects) {
        EXPECT_EQ(FindSoundEffect(e.name), e.render) << e.name;
        EXPECT_EQ(std::count_if(effects.begin(), effects.end(), [&](const SoundEntry& o) { return o.name == e.name; }),
                  1)
            << e.name;
    }
}

TEST(SoundLibraryTest, UnknownNamesAndTrackIndicesFindNothing) {
    EXPECT_EQ(FindSoundEffect("explosion"), nullptr);
    EXPECT_EQ(FindSoundEffect(""), nullptr);
    // The valid track indices are 0 and 1, so -1 and 2 are the nearest ones outside.
    EXPECT_EQ(FindMusicScore(-1), nullptr);
    EXPECT_EQ(FindMusicScore(2), nullptr);
}

TEST(SoundLibraryTest, EverySourceHasASoundOfItsOwn) {
    const auto effects = SoundEffects();
    std::vector<std::vector<std::int16_t>> rendered;
    // Each effect is rendered once up front, because the loops below compare every pair: 17 clips
    // make 136 comparisons.
    for (const auto& e : effects) rendered.push_back(e.render().samples);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        for (std::size_t j = i + 1; j < rendered.size(); ++j) {
            EXPECT_NE(rendered[i], rendered[j]) << effects[i].name << " sounds like " << effects[j].name;
        }
    }
}

}  // namespace
}  // namespace marblix
