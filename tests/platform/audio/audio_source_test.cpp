/*
 * Plays zero-filled clips through an audio source and checks when it reports playing, then checks
 * what it asks of the device. The first tests run on the silent device, where simulated time alone
 * decides when a sound ends. The later ones install a recording device and look up each voice by
 * the id it handed out last. The current device is shared by the whole process, so each fixture
 * puts one in place before its test. Sources are made active and get their clip afterwards, so a
 * test starts them by Play or by playOnAwake.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/audio/audio_device.hpp"
#include "platform/core/world.hpp"
#include "support/test_world.hpp"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioGroup;
using engine::AudioSource;
using engine::VoiceId;
using testsupport::TestWorld;

// Two samples go into each frame at 44100 frames a second, so 0.5 s gives 22050 frames and 44100
// zero samples. The fraction of a frame is cut off before doubling, which keeps the sample count
// even.
std::shared_ptr<AudioClip> ClipOfSeconds(double seconds) {
    return std::make_shared<AudioClip>("tone",
                                       std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100) * 2, 0));
}

class AudioSourceSilent : public testing::Test {
protected:
    void SetUp() override { AudioDevice::OpenSilent(); }

    // The component is added first and its fields are set afterwards, so nothing set here is known
    // yet while AddComponent runs. The world owns the object, and the pointer is good until that
    // object is destroyed.
    AudioSource* MakeSource(double clipSeconds, bool loop = false) {
        auto* s = tw.world().CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = ClipOfSeconds(clipSeconds);
        s->loop = loop;
        return s;
    }

    TestWorld tw;
};

class AudioSourceTimeScale : public AudioSourceSilent, public testing::WithParamInterface<float> {};

// Sound keeps real time: pausing or slowing the game does not stretch it.
TEST_P(AudioSourceTimeScale, PlaysForTheClipLengthThenStops) {
    auto* s = MakeSource(0.5);
    tw.world().time().timeScale = GetParam();
    s->Play();
    // The checks stand at 0.45 s and 0.55 s, on both sides of the 0.5 s clip, which leaves 0.05 s
    // of slack for the size of a step.
    tw.RunSeconds(0.45);
    EXPECT_TRUE(s->isPlaying());
    tw.RunSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

// Scale 0 is a paused game, where scaled time would never end the sound. At 0.25 scaled time would
// have reached about 0.14 s by the last check, and the clip would still be playing.
INSTANTIATE_TEST_SUITE_P(Audio, AudioSourceTimeScale, testing::Values(1.0f, 0.0f, 0.25f));

TEST_F(AudioSourceSilent, PlayAgainRestartsFromTheStart) {
    auto* s = MakeSource(0.5);
    s->Play();
    tw.RunSeconds(0.4);
    s->Play();
    // By now 0.8 s have passed since the first Play, longer than the clip, so it can still be
    // playing only if the second Play started the count anew. The next 0.15 s bring it to 0.55 s
    // after the restart.
    tw.RunSeconds(0.4);
    EXPECT_TRUE(s->isPlaying());
    tw.RunSeconds(0.15);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceSilent, StopEndsItAtOnce) {
    auto* s = MakeSource(0.5);
    s->Play();
    tw.Step();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceSilent, LoopPlaysUntilStopped) {
    auto* s = MakeSource(0.5, true);
    s->Play();
    // Three seconds are six lengths of the clip, so a source that ignored the loop flag would have
    // ended long before.
    tw.RunSeconds(3);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceSilent, WithoutClipNothingPlays) {
    auto* s = tw.world().CreateObject("speaker")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceSilent, PlayOnAwakeStartsWithTheObjectAndAgainWhenReactivated) {
    auto* s = MakeSource(0.5);
    // The object is already active when the flag is set, so the start is looked for after the next
    // Step and not inside AddComponent.
    s->playOnAwake = true;
    tw.Step();
    EXPECT_TRUE(s->isPlaying());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Waiting longer than the clip rules out the first sound as the one heard after reactivation.
    // No Step follows SetActive(true), so the new sound has to start inside that call.
    tw.RunSeconds(1);
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

// Remembers what sources asked of the device, to see sounds stop and volumes change.
class RecordingDevice : public AudioDevice {
public:
    struct Voice {
        AudioGroup group;
        float volume;
        bool loop;
        bool playing;
    };
    // A stopped voice keeps its entry with playing set to false, so a test can still look at it
    // after its source is gone.
    std::map<VoiceId, Voice> voices;

    bool Open() override { return true; }
    void Close() override {}
    bool IsSilent() const override { return false; }
    VoiceId Start(const AudioClip&, AudioGroup group, float volume, bool loop) override {
        // The id is raised before use, so the first voice is 1 and 0 is never handed out.
        voices[++last_] = {group, volume, loop, true};
        return last_;
    }
    void Stop(VoiceId v) override { voices[v].playing = false; }
    // The lookup must not add an entry in a const method, and at() throws on an unknown id, hence
    // the count first.
    bool IsPlaying(VoiceId v) const override { return voices.count(v) && voices.at(v).playing; }
    void SetVolume(VoiceId v, float volume) override { voices[v].volume = volume; }
    VoiceId last() const { return last_; }

private:
    VoiceId last_ = 0;
};

class AudioSourceOnDevice : public AudioSourceSilent {
protected:
    // This replaces the base SetUp, so the silent device is not opened first. The raw pointer is
    // taken before ownership moves to AudioDevice, and it must not be used once another device
    // takes the recorder's place.
    void SetUp() override {
        auto owned = std::make_unique<RecordingDevice>();
        device = owned.get();
        AudioDevice::Install(std::move(owned));
    }
    // TearDown runs before the fixture's members are destroyed, so when the world and its sources
    // go, the silent device is already the current one.
    void TearDown() override { AudioDevice::OpenSilent(); }
    RecordingDevice* device = nullptr;
};

TEST_F(AudioSourceOnDevice, DestroyingTheObjectStopsItsSound) {
    auto* s = MakeSource(0.5, true);
    s->Play();
    const VoiceId v = device->last();
    tw.world().Destroy(&s->gameObject());
    // The source reports silence straight after Destroy, while the device is asked after a Step,
    // because destruction is finished at the end of the frame.
    EXPECT_FALSE(s->isPlaying());
    tw.Step();
    EXPECT_FALSE(device->voices[v].playing);
}

// Muting music turns the playing track down at once; it plays on and is heard again when unmuted.
TEST_F(AudioSourceOnDevice, PlayingMusicFollowsVolumeAndMuteAtOnce) {
    auto* s = MakeSource(0.5, true);
    s->group = AudioGroup::Music;
    s->volume = 0.8f;
    s->Play();
    const VoiceId v = device->last();
    EXPECT_EQ(device->voices[v].group, AudioGroup::Music);
    EXPECT_FLOAT_EQ(device->voices[v].volume, 0.8f);
    // No Step lies between an assignment and its check, so assigning volume or mute has to reach
    // the device by itself. Mute sends 0 but leaves the source's own volume at 0.8, which is what
    // comes back on unmuting.
    s->volume = 0;
    EXPECT_FLOAT_EQ(device->voices[v].volume, 0.0f);
    s->volume = 0.8f;
    s->mute = true;
    EXPECT_FLOAT_EQ(device->voices[v].volume, 0.0f);
    s->mute = false;
    EXPECT_FLOAT_EQ(device->voices[v].volume, 0.8f);
    tw.RunSeconds(1);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceOnDevice, PlayAgainStopsTheEarlierSound) {
    auto* s = MakeSource(0.5);
    s->Play();
    // The first id has to be saved before the second Play, since last() then names the new voice.
    const VoiceId first = device->last();
    s->Play();
    EXPECT_FALSE(device->voices[first].playing);
    EXPECT_TRUE(device->voices[device->last()].playing);
}

}  // namespace
