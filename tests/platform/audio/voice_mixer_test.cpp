// The mix a player hears: voices summed at their volumes, loops wrapping, the oldest effect giving way.
#include "platform/audio/voice_mixer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_stream.hpp"

namespace engine {
namespace {

// Hands out a counting signal, `ready` frames of it at a time (then it has fallen behind).
class CountingStream final : public AudioStream {
public:
    // This is a budget over all calls: each Pull uses some of it up, and a test sets it again to
    // let the stream catch up.
    std::size_t ready = 1000;
    int next = 1;
    std::size_t Pull(std::int16_t* out, std::size_t frames) override {
        const std::size_t n = std::min(frames, ready);
        // `next` moves on just for frames handed out, so after a short pull the signal continues
        // where it broke off. Frame values run 100, 200, 300 and so on, the same in both channels.
        for (std::size_t f = 0; f < n; ++f, ++next) out[f * 2] = out[f * 2 + 1] = static_cast<std::int16_t>(next * 100);
        ready -= n;
        return n;
    }
    void Rewind() override { next = 1; }
};

std::vector<std::int16_t> Constant(std::size_t frames, std::int16_t left, std::int16_t right) {
    std::vector<std::int16_t> s(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        s[f * 2] = left;
        s[f * 2 + 1] = right;
    }
    return s;
}

TEST(VoiceMixer, SumsVoicesAtTheirVolumesAndClipsTheTotal) {
    VoiceMixer m;
    auto a = Constant(8, 1000, -1000), b = Constant(8, 30000, 30000);
    m.Play(m.Pick(AudioGroup::Effects), a.data(), 8, 0.5f, false);
    // Eight samples are four frames, so each Mix plays half of an 8-frame clip.
    std::vector<std::int16_t> out(8);
    m.Mix(out.data(), 4);
    EXPECT_EQ(out[0], 500);
    EXPECT_EQ(out[1], -500);
    m.Play(m.Pick(AudioGroup::Effects), b.data(), 8, 1.0f, false);
    m.Mix(out.data(), 4);
    // The first voice is in its second half here: 1000 * 0.5 + 30000 = 30500.
    EXPECT_EQ(out[0], 30500);
    m.Play(m.Pick(AudioGroup::Music), b.data(), 8, 1.0f, false);
    m.Mix(out.data(), 4);
    // The first voice has ended, and the two others add up to 60000, which is over the 16-bit
    // limit.
    EXPECT_EQ(out[0], 32767);  // clipped, not wrapped around
}

TEST(VoiceMixer, AOneShotEndsAndALoopWraps) {
    VoiceMixer m;
    auto once = Constant(3, 100, 100);
    // Two frames looped over a mix of ten wrap several times within one call, and frame 9 shows
    // that the last pass is still heard.
    auto looped = Constant(2, 7, 7);
    const int v1 = m.Pick(AudioGroup::Effects);
    m.Play(v1, once.data(), 3, 1, false);
    const int v2 = m.Pick(AudioGroup::Music);
    m.Play(v2, looped.data(), 2, 1, true);
    std::vector<std::int16_t> out(2 * 10);
    m.Mix(out.data(), 10);
    // Samples are interleaved, so frame 2 begins at index 4. It is the last of the one-shot's
    // three frames: 100 + 7 = 107.
    EXPECT_EQ(out[2 * 2], 107);  // frame 2: both
    EXPECT_EQ(out[3 * 2], 7);    // frame 3: the one-shot is over
    EXPECT_EQ(out[9 * 2], 7);
    EXPECT_FALSE(m.Playing(v1));
    EXPECT_TRUE(m.Playing(v2));
}

TEST(VoiceMixer, EffectsNeverTakeMusicVoicesAndTheOldestGivesWay) {
    VoiceMixer m;
    auto s = Constant(100, 1, 1);
    int first = -1;
    // This fills every voice open to effects. Nothing is mixed in between, so none of them ends
    // and the order of starting alone decides which one gives way.
    for (int i = 0; i < VoiceMixer::kVoices - VoiceMixer::kMusicVoices; ++i) {
        const int v = m.Pick(AudioGroup::Effects);
        EXPECT_GE(v, VoiceMixer::kMusicVoices);
        if (first < 0) first = v;
        m.Play(v, s.data(), 100, 1, false);
    }
    EXPECT_EQ(m.Pick(AudioGroup::Effects), first);  // all busy: the first started goes
    // Music still gets one of the low indexes, below kMusicVoices, although all effect voices are
    // busy.
    EXPECT_LT(m.Pick(AudioGroup::Music), VoiceMixer::kMusicVoices);
}

TEST(VoiceMixer, StoppingAClipsSamplesSilencesEveryVoiceOnThem) {
    VoiceMixer m;
    auto s = Constant(100, 50, 50);
    const int a = m.Pick(AudioGroup::Effects);
    m.Play(a, s.data(), 100, 1, true);
    const int b = m.Pick(AudioGroup::Effects);
    m.Play(b, s.data(), 100, 1, true);
    // Voices are matched by the address of their samples, so one call ends both. Both loop, so
    // neither could have ended by itself.
    m.StopSource(s.data());
    // The 99s show that Mix writes zeros when no voice plays, instead of leaving the buffer as it
    // was.
    std::vector<std::int16_t> out(2 * 4, 99);
    m.Mix(out.data(), 4);
    EXPECT_EQ(out[0], 0);
    EXPECT_FALSE(m.Playing(a));
    EXPECT_FALSE(m.Playing(b));
}

TEST(VoiceMixer, AStreamIsPulledAtItsVolumeAndWhatItLacksStaysSilent) {
    VoiceMixer m;
    CountingStream stream;
    stream.ready = 3;
    const int v = m.Pick(AudioGroup::Music);
    m.PlayStream(v, &stream, 0.5f);
    std::vector<std::int16_t> out(2 * 5, 99);
    m.Mix(out.data(), 5);
    // The three frames at hand are 100, 200 and 300, halved by the volume. The two that are
    // lacking come out as zeros, not as the old 99s.
    EXPECT_EQ(out, (std::vector<std::int16_t>{50, 50, 100, 100, 150, 150, 0, 0, 0, 0}));
    stream.ready = 2;
    m.Mix(out.data(), 2);
    // The fourth frame of the signal is 400, halved to 200.
    EXPECT_EQ(out[0], 200);     // on from where it was: nothing skipped while it lagged
    EXPECT_TRUE(m.Playing(v));  // a stream plays until stopped
    // A stream is stopped by its own address, through the same call that takes a clip's samples.
    m.StopSource(&stream);
    EXPECT_FALSE(m.Playing(v));
}

TEST(VoiceMixer, AStreamAtNoVolumeIsNotMadeAndGoesOnWhereItWasOnceHeard) {
    VoiceMixer m;
    CountingStream stream;
    const int v = m.Pick(AudioGroup::Music);
    m.PlayStream(v, &stream, 0.0f);  // muted music
    std::vector<std::int16_t> out(2 * 4, 99);
    m.Mix(out.data(), 4);
    EXPECT_EQ(out, std::vector<std::int16_t>(2 * 4, 0));
    EXPECT_EQ(stream.ready, 1000u);  // nothing pulled
    EXPECT_TRUE(m.Playing(v));
    m.SetVolume(v, 1.0f);
    m.Mix(out.data(), 1);
    EXPECT_EQ(out[0], 100);  // its first frame
}

// Whether anything would be heard decides whether the output may rest.
struct AudibleCase {
    const char* what;
    float effectVolume;  // < 0: no effect playing
    float streamVolume;  // < 0: no stream playing
    bool audible;
};

TEST(VoiceMixer, IsAudibleOnlyWhileSomeVoicePlaysAboveNoVolume) {
    const AudibleCase cases[] = {
        {"nothing playing", -1, -1, false},
        {"muted music alone", -1, 0, false},
        {"an effect at no volume", 0, -1, false},
        {"a soft effect over muted music", 0.1f, 0, true},
        {"music", -1, 0.8f, true},
        {"a volume too small for one step", 0.001f, -1, false},
    };
    auto samples = Constant(100, 1000, 1000);
    for (const AudibleCase& c : cases) {
        VoiceMixer m;
        CountingStream stream;
        if (c.effectVolume >= 0) m.Play(m.Pick(AudioGroup::Effects), samples.data(), 100, c.effectVolume, false);
        if (c.streamVolume >= 0) m.PlayStream(m.Pick(AudioGroup::Music), &stream, c.streamVolume);
        EXPECT_EQ(m.Audible(), c.audible) << c.what;
    }
    // A one-shot that has played out is heard no more.
    VoiceMixer m;
    m.Play(m.Pick(AudioGroup::Effects), samples.data(), 100, 1.0f, false);
    std::vector<std::int16_t> out(2 * 100);
    m.Mix(out.data(), 100);
    EXPECT_FALSE(m.Audible());
}

}  // namespace
}  // namespace engine
