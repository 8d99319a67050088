/*
 * Drives the AudioManager through its public calls and looks at the audio sources behind it:
 * whether they play, how loud, and with which clip. Each test makes a fresh world and calls Place
 * before anything else; instance() then reaches the same manager. The mute switches are held in
 * the shared PreferenceStore, which outlives a restart of the world, while the sources belong to
 * the manager that was placed.
 */
#include "presentation/audio_manager.hpp"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/store/preference_store.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

using testsupport::TestWorld;

TEST(AudioManager, FreshInstallHasBothChannelsOnAndMusicAtEightTenths) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    EXPECT_FALSE(audio->isSoundMuted());
    EXPECT_FALSE(audio->isMusicMuted());
    audio->PlayBGM(1);
    EXPECT_TRUE(audio->BGMs[1]->isPlaying());
    EXPECT_FLOAT_EQ(audio->BGMs[1]->volume, 0.8f);
    EXPECT_EQ(audio->currentBGM, 1);
}

TEST(AudioManager, MuteSwitchesLiveInThePreferenceStore) {
    TestWorld tw;
    AudioManager::Place(tw.world()).isSoundMuted(true);
    AudioManager::instance()->isMusicMuted(true);
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("SOUND_MUTED"), 1);
    // The manager has to be placed again after this, so a value that is still set can only have
    // come from the store.
    tw.Restart();
    EXPECT_TRUE(AudioManager::Place(tw.world()).isSoundMuted()) << "kept across a restart";
    EXPECT_TRUE(AudioManager::instance()->isMusicMuted());
    // Written behind the manager's back: a copy held in the manager would still say muted.
    engine::PreferenceStore::Shared().SetInt("SOUND_MUTED", 0);
    EXPECT_FALSE(AudioManager::instance()->isSoundMuted()) << "read on every access, nothing cached";
}

TEST(AudioManager, MutingMusicSilencesTheTrackWithoutStoppingIt) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    audio->PlayBGM(1);
    // Muting acts on the volume alone, so the track keeps running and unmuting only has to bring
    // 0.8 back.
    audio->isMusicMuted(true);
    EXPECT_FLOAT_EQ(audio->BGMs[1]->volume, 0.0f);
    EXPECT_TRUE(audio->BGMs[1]->isPlaying());
    audio->PlayBGM(0);
    EXPECT_FALSE(audio->BGMs[1]->isPlaying());
    EXPECT_FLOAT_EQ(audio->BGMs[0]->volume, 0.0f) << "the next track starts silent too";
    audio->isMusicMuted(false);
    EXPECT_FLOAT_EQ(audio->BGMs[0]->volume, 0.8f);
}

TEST(AudioManager, MutedSoundPlaysNothing) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    // A muted cue leaves its source idle; after unmuting, the cue is played anew before the source
    // is expected to run.
    audio->isSoundMuted(true);
    audio->Play(SoundCue::ButtonPressed);
    audio->Play(SoundCue::LineVanishing);
    EXPECT_FALSE(audio->buttonClick->isPlaying());
    EXPECT_FALSE(audio->matchingSound->isPlaying());
    audio->isSoundMuted(false);
    audio->Play(SoundCue::ButtonPressed);
    EXPECT_TRUE(audio->buttonClick->isPlaying());
}

TEST(AudioManager, MatchingPlaysOnceForManyCallsAndStopCutsItOff) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    audio->Play(SoundCue::LineVanishing);
    ASSERT_TRUE(audio->matchingSound->isPlaying());
    // Read after the first Play, because the clip does not exist before it.
    const float length = audio->matchingSound->clip->length();
    tw.RunSeconds(length * 0.6);
    audio->Play(SoundCue::LineVanishing);  // would restart the sound if it were a plain play
    // 0.6 + 0.5 = 1.1 lengths have now passed since the first play. A restart at 0.6 would have
    // kept the sound going until 1.6.
    tw.RunSeconds(length * 0.5);
    EXPECT_FALSE(audio->matchingSound->isPlaying()) << "it ended when the first play ended";

    audio->Play(SoundCue::LineVanishing);
    // Muting comes before the stop cue on purpose: the cue must not be dropped like the ones that
    // start a sound.
    audio->isSoundMuted(true);
    audio->Play(SoundCue::VanishingEnded);
    EXPECT_FALSE(audio->matchingSound->isPlaying()) << "stopped even with sound muted";
}

TEST(AudioManager, EachSoundHasItsOwnSourceAndClipsAreMadeOnFirstUse) {
    TestWorld tw;
    AudioManager* audio = &AudioManager::Place(tw.world());
    EXPECT_EQ(audio->wrongMove->clip, nullptr);
    audio->Play(SoundCue::MoveRefused);
    ASSERT_NE(audio->wrongMove->clip, nullptr);
    EXPECT_GT(audio->wrongMove->clip->length(), 0.0f);
    // With separate sources, one sound does not cut off the other.
    EXPECT_NE(audio->wrongMove, audio->ballMove);
}

}  // namespace
}  // namespace marblix
