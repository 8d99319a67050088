// The SDL mixer device, on SDL's dummy driver (no sound card needed) and on a driver that cannot open.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_stream.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using testsupport::TestWorld;

// The text after this prefix differs with the reason, so tests compare the start of the line
// alone.
const std::string kSilentLine = "Audio ---> no sound device, playing silently: ";

// One channel this time, unlike a stereo clip, so the 1 must be passed along with the samples. The
// sine has 440 cycles a second, about 100 samples each, and a peak of 8000, which leaves two such
// clips room to be summed without clipping.
std::shared_ptr<AudioClip> Beep(double seconds) {
    std::vector<std::int16_t> mono(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 2 * 3.14159265 * 440 / 44100));
    return std::make_shared<AudioClip>("beep", std::move(mono), 1);
}

// rfind with position 0 can match nowhere but at the start, so a line that has the prefix further
// on is not counted.
int LinesStartingWith(const std::string& prefix) {
    int n = 0;
    for (const auto& line : engine::Log::Captured())
        if (line.text.rfind(prefix, 0) == 0) ++n;
    return n;
}

bool AnyErrorLine() {
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error) return true;
    return false;
}

// Tests choose the driver through an environment variable that belongs to the whole process, so
// the fixture remembers the value it found and puts it back.
class SdlAudio : public testing::Test {
protected:
    void SetUp() override {
        // The text is copied, since the pointer from getenv may go stale at the next setenv. If
        // the variable was not set, saved_ stays empty, and TearDown removes the variable instead
        // of leaving it blank.
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved_ = v;
    }
    void TearDown() override {
        // The SDL device is replaced before the variable is restored, so it is not left current
        // for a following test.
        AudioDevice::OpenSilent();
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
        auto* s = tw.world().CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    TestWorld tw;

private:
    std::optional<std::string> saved_;
};

TEST_F(SdlAudio, DummyDriverPlaysEffectsAndMusicTogether) {
    // The driver has to be named before the first Play, because that is when the device opens and
    // SDL reads the variable. The final 1 overwrites a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = AudioDevice::OpenSdl();
    auto* effect = MakeSource(Beep(2));
    auto* music = MakeSource(Beep(1));
    music->group = engine::AudioGroup::Music;
    music->loop = true;

    effect->Play();  // opens the device on first use
    music->Play();
    // Asked after Play on purpose: before it the device has not tried to open, so the answer would
    // say nothing about the driver.
    EXPECT_FALSE(device.IsSilent());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(AnyErrorLine());
    EXPECT_EQ(LinesStartingWith(kSilentLine), 0);
}

TEST_F(SdlAudio, NoSoundDeviceMeansOneLogLineAndSilentTiming) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice& device = AudioDevice::OpenSdl();
    auto* s = MakeSource(Beep(0.5));
    s->Play();
    // The second Play meets a device that has already failed to open; it must not log the failure
    // again. It also restarts the sound, so the times below count from here: 0.4 s is inside the
    // 0.5 s clip and 0.6 s is past it.
    s->Play();
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(LinesStartingWith(kSilentLine), 1);
    tw.RunSeconds(0.4);
    EXPECT_TRUE(s->isPlaying());
    tw.RunSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());
}

// Counts what the device pulls (on its own thread).
class CountingStream final : public engine::AudioStream {
public:
    // Both counters are atomic because the device's thread calls Pull while the test thread reads
    // them.
    std::atomic<std::size_t> pulled{0};
    std::atomic<int> rewinds{0};
    std::size_t Pull(std::int16_t* out, std::size_t frames) override {
        // Every request is filled completely, so this stream never falls behind and never ends by
        // itself.
        std::fill_n(out, frames * 2, std::int16_t{100});
        pulled += frames;
        return frames;
    }
    void Rewind() override { ++rewinds; }
};

TEST_F(SdlAudio, DummyDriverPullsAStreamedClipUntilItIsStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::OpenSdl();
    auto stream = std::make_shared<CountingStream>();
    auto* music = MakeSource(AudioClip::Streamed("stream", stream, 2.0));
    music->group = engine::AudioGroup::Music;
    music->Play();
    // The rewind is expected by the time Play returns, before waiting for the first pull.
    EXPECT_EQ(stream->rewinds, 1);
    // Pulling starts whenever the device's thread gets to it, so the test polls. The 30 s limit
    // turns a device that never pulls into a failed check instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (stream->pulled == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(stream->pulled, 0u);
    EXPECT_TRUE(music->isPlaying());
    music->Play();  // from the start again, on one voice
    EXPECT_EQ(stream->rewinds, 2);
    music->Stop();
    // The count is taken after Stop has returned, so the test also requires that no pull is still
    // under way by then; a late one would raise the count during the sleep.
    const std::size_t atStop = stream->pulled;
    EXPECT_FALSE(music->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a few callbacks' worth: nothing more pulled
    EXPECT_EQ(stream->pulled, atStop);
}

// Waits (on the device's own thread) until `done` holds, or gives up after a generous while.
template <class Done>
bool Eventually(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

TEST_F(SdlAudio, TheOutputRestsWhileNothingIsHeardAndStartsAgainWithTheNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = AudioDevice::OpenSdl();
    auto stream = std::make_shared<CountingStream>();
    auto* music = MakeSource(AudioClip::Streamed("stream", stream, 2.0));
    music->group = engine::AudioGroup::Music;
    music->volume = 0.0f;  // the music switch is off
    music->Play();
    ASSERT_TRUE(device.OutputRunning());  // opened by the first sound
    device.AtQuietMoment();
    EXPECT_FALSE(device.OutputRunning());
    EXPECT_TRUE(music->isPlaying());  // the track is kept, only not made
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(stream->pulled, 0u);

    auto* effect = MakeSource(Beep(0.05));
    effect->Play();
    EXPECT_TRUE(device.OutputRunning());  // in the same call, not a frame later
    EXPECT_TRUE(effect->isPlaying());
    device.AtQuietMoment();
    EXPECT_TRUE(device.OutputRunning());  // still sounding
    ASSERT_TRUE(Eventually([&] { return !effect->isPlaying(); }));
    EXPECT_EQ(stream->pulled, 0u);  // muted music is not made even while an effect plays
    device.AtQuietMoment();
    EXPECT_FALSE(device.OutputRunning());

    music->volume = 0.8f;  // switched on again
    EXPECT_TRUE(device.OutputRunning());
    EXPECT_TRUE(Eventually([&] { return stream->pulled > 0; }));
    device.AtQuietMoment();
    EXPECT_TRUE(device.OutputRunning());
    music->Stop();
    device.AtQuietMoment();
    EXPECT_FALSE(device.OutputRunning());
    EXPECT_FALSE(AnyErrorLine());
    EXPECT_EQ(LinesStartingWith("Audio ---> dummy"), 1);  // one line for the first opening only
}

}  // namespace
