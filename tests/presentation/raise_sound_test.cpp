/*
 * Raises sound cues in a freshly built world and checks how the audio manager's sources react.
 * RaiseSound takes nothing but the cue, so each test places the manager first and then inspects
 * its sources, tracks and mute switch. The cue table supplies the expected clip names, which ties
 * the table, the manager's child objects and the playback together. Worlds are not shared between
 * tests, and the looping tests build a new one for each pass.
 */
#include "presentation/raise_sound.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound/sound_cue_table.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

using testsupport::TestWorld;

// The manager's source that sounds a clip: its child of the clip's name.
engine::AudioSource* SourceOf(AudioManager& audio, std::string_view clip) {
    engine::GameObject* obj = audio.gameObject().Find(std::string(clip));
    return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
}

TEST(RaiseSound, EachCuePlaysTheClipOfItsRow) {
    for (const CueSound& row : SoundCueTable()) {
        // Rows without a clip have no source to look up, and a StopEffect row names the clip it
        // cuts off, so neither kind can be expected to start one.
        if (row.clip.empty() || row.playback == CuePlayback::StopEffect) continue;
        // A new world for each row keeps a source started by an earlier cue from making this row
        // pass.
        TestWorld tw;
        AudioManager* audio = &AudioManager::Place(tw.world());
        ASSERT_NE(audio, nullptr);
        engine::AudioSource* source = SourceOf(*audio, row.clip);
        ASSERT_NE(source, nullptr) << row.clip;
        RaiseSound(row.cue);
        EXPECT_TRUE(source->isPlaying()) << row.clip;
        ASSERT_NE(source->clip, nullptr) << row.clip;
        EXPECT_EQ(source->clip->name(), row.clip);
    }
}

TEST(RaiseSound, TheVanishingSoundIsCutOffByItsEnd) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    RaiseSound(SoundCue::LineVanishing);
    // Without this check the last expectation would also hold if the sound had never started.
    ASSERT_TRUE(audio->matchingSound->isPlaying());
    RaiseSound(SoundCue::VanishingEnded);
    EXPECT_FALSE(audio->matchingSound->isPlaying());
}

TEST(RaiseSound, AnAdvertSilencesTheMusicWithoutTouchingTheMusicSwitch) {
    // Both switch positions are needed: with the switch off the volume must come back to
    // MUSIC_VOLUME, with it on the volume must stay at 0 after the advert closes.
    for (const bool mutedBefore : {false, true}) {
        TestWorld tw;
        AudioManager* audio = &AudioManager::Place(tw.world());
        audio->isMusicMuted(mutedBefore);
        RaiseSound(SoundCue::PlayScreenShown);
        engine::AudioSource* track = audio->BGMs[1];
        RaiseSound(SoundCue::AdvertOpened);
        EXPECT_FLOAT_EQ(track->volume, 0.0f);
        EXPECT_TRUE(track->isPlaying()) << "it plays on unheard";
        EXPECT_EQ(audio->isMusicMuted(), mutedBefore) << "a run that ends now keeps the player's choice";
        // The run ends behind the video: the next screen's track starts unheard too.
        RaiseSound(SoundCue::HomeScreenShown);
        track = audio->BGMs[0];
        EXPECT_TRUE(track->isPlaying());
        EXPECT_FLOAT_EQ(track->volume, 0.0f) << "a track started during the video";
        RaiseSound(SoundCue::AdvertClosed);
        EXPECT_FLOAT_EQ(track->volume, mutedBefore ? 0.0f : AudioManager::MUSIC_VOLUME);
        EXPECT_EQ(audio->isMusicMuted(), mutedBefore);
    }
}

TEST(RaiseSound, NoneIsSilent) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    RaiseSound(SoundCue::None);
    for (const CueSound& row : SoundCueTable()) {
        // Rows that name no clip, or whose clip has no source, are passed over, so only existing
        // sources are required to be quiet.
        if (engine::AudioSource* source = row.clip.empty() ? nullptr : SourceOf(*audio, row.clip)) {
            EXPECT_FALSE(source->isPlaying()) << row.clip;
        }
    }
}

}  // namespace
}  // namespace marblix
