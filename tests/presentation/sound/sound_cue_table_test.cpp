/*
 * Checks the cue table against the sound library in both directions. Going from cues to clips,
 * each cue must find its own row, and the row's playback kind decides whether its clip has to be
 * empty, a music track or an effect. Going from clips to cues, each effect in the library must be
 * started by some row.
 */
#include "presentation/sound/sound_cue_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "presentation/sound/sound_library.hpp"

namespace marblix {
namespace {

bool IsTrack(std::string_view name) {
    const auto tracks = MusicTracks();
    return std::any_of(tracks.begin(), tracks.end(), [&](const MusicEntry& t) { return t.name == name; });
}

TEST(SoundCueTable, EveryCueHasOneRowWhoseClipExists) {
    ASSERT_EQ(SoundCueTable().size(), kSoundCueCount);
    for (std::size_t i = 0; i < kSoundCueCount; ++i) {
        // The cast relies on the cues being numbered from 0 to kSoundCueCount - 1 without gaps;
        // None lies outside the table and is checked after the loop.
        const auto cue = static_cast<SoundCue>(i);
        const CueSound* row = SoundForCue(cue);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->cue, cue) << i;
        const std::string clip(row->clip);
        if (row->playback == CuePlayback::SilenceMusic || row->playback == CuePlayback::RestoreMusic)
            EXPECT_TRUE(clip.empty()) << "cue " << i << " changes the music's volume only";
        else if (row->playback == CuePlayback::Music)
            EXPECT_TRUE(IsTrack(clip)) << "cue " << i << ": no track " << clip;
        else
            EXPECT_NE(FindSoundEffect(clip), nullptr) << "cue " << i << ": no effect " << clip;
    }
    EXPECT_EQ(SoundForCue(SoundCue::None), nullptr);
}

TEST(SoundCueTable, EveryEffectIsHeardThroughSomeCue) {
    for (const SoundEntry& effect : SoundEffects()) {
        const auto rows = SoundCueTable();
        // StopEffect rows do not count, because they name an effect only to end it.
        EXPECT_TRUE(std::any_of(
            rows.begin(), rows.end(),
            [&](const CueSound& r) { return r.clip == effect.name && r.playback != CuePlayback::StopEffect; }))
            << "no cue plays " << effect.name;
    }
}

}  // namespace
}  // namespace marblix
