// Music made in slices while it plays must be the very samples of the whole-loop render: no gap,
// click or drift at a slice's edge, at the loop's join, or after a rewind.
#include "presentation/sound/music_stream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "presentation/sound/loop_render.hpp"
#include "presentation/sound/sound_library.hpp"

namespace marblix {
namespace {

const PcmClip& Whole(int index) {
    static const std::vector<PcmClip> tracks = [] {
        std::vector<PcmClip> t;
        for (int i = 0; i < 2; ++i) t.push_back(RenderLoop(*FindMusicScore(i)));
        return t;
    }();
    return tracks[static_cast<std::size_t>(index)];
}

// `frames` frames from the stream, asked for in slices of the given sizes in turn.
std::vector<std::int16_t> Take(MusicStream& stream, std::size_t frames, const std::vector<std::size_t>& sizes) {
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t done = 0, k = 0; done < frames; ++k) {
        const std::size_t n = std::min(sizes[k % sizes.size()], frames - done);
        stream.Render(out.data() + done * 2, n);
        done += n;
    }
    return out;
}

// Index of the first sample that differs from the loop played from `fromFrame` on, or -1.
long FirstDifference(const std::vector<std::int16_t>& got, const PcmClip& loop, std::size_t fromFrame = 0) {
    const std::size_t n = loop.samples.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] != loop.samples[(fromFrame * 2 + i) % n]) return static_cast<long>(i);
    }
    return -1;
}

class MusicStreamTest : public ::testing::TestWithParam<int> {};

TEST_P(MusicStreamTest, SlicesOfAnySizeAreTheWholeRenderSampleForSampleAcrossTheJoin) {
    const PcmClip& whole = Whole(GetParam());
    MusicStream stream(*FindMusicScore(GetParam()));
    ASSERT_EQ(stream.LoopFrames(), whole.FrameCount());
    // Two rounds and a bit, cut at odd places: inside the voices' blocks, at them, far past them.
    const auto got = Take(stream, whole.FrameCount() * 2 + 5000, {1, 31, 32, 33, 1024, 1025, 4096, 7, 20000});
    EXPECT_EQ(FirstDifference(got, whole), -1);
}

TEST_P(MusicStreamTest, ARewindStartsTheLoopAgainFromItsFirstSample) {
    const PcmClip& whole = Whole(GetParam());
    MusicStream stream(*FindMusicScore(GetParam()));
    Take(stream, whole.FrameCount() - 300, {4096});  // just before the join, with tails ringing over it
    stream.Rewind();
    EXPECT_EQ(stream.Position(), 0u);
    EXPECT_EQ(FirstDifference(Take(stream, 3 * SAMPLE_RATE, {2048}), whole), -1);
}

INSTANTIATE_TEST_SUITE_P(HomeAndPlay, MusicStreamTest, ::testing::Values(0, 1),
                         [](const auto& info_) { return info_.param == 0 ? "Home" : "Play"; });

// A small loop with the awkward cases: a note past the end (it starts that far into the loop), one
// ringing over the end into the start, two at the same frame, a part with no effects.
MusicScore Awkward() {
    ScoreWriter w(SAMPLE_RATE / 2);
    const ToneParams pluck{.wave = Waveform::Saw,
                           .frequency = 330.0f,
                           .gate = 0.1f,
                           .envelope = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.5f, .release = 0.15f},
                           .unison = 3,
                           .detuneCents = 9.0f,
                           .spread = 0.5f,
                           .lowpass = 3000.0f};
    w.Tone(0.0, pluck);
    w.Tone(0.0, {.frequency = 110.0f, .gate = 0.2f});
    w.Tone(0.42, pluck);  // its release runs into the next round
    w.Tone(0.61, pluck);  // past the end: 0.11 s into the loop
    w.EndPart({.dry = 0.8f, .reverb = 0.4f, .echo = 0.3f});
    w.Noise(0.25, {.gate = 0.05f,
                   .gain = 0.3f,
                   .mode = FilterMode::Highpass,
                   .cutoff = 6000.0f,
                   .cutoffEnd = 9000.0f,
                   .width = 0.5f,
                   .seed = 3});
    w.EndPart({.dry = 1.0f, .reverb = 0.0f, .echo = 0.0f});
    return w.Finish(0.7f, 0.09f, 0.4f);
}

TEST(MusicStreamTest, AwkwardNotesStillMatchTheWholeRender) {
    const MusicScore score = Awkward();
    const PcmClip whole = RenderLoop(score);
    MusicStream stream(score);
    EXPECT_EQ(FirstDifference(Take(stream, whole.FrameCount() * 3, {100, 777, 5}), whole), -1);
    EXPECT_NE(whole.samples[2 * 10], 0);  // the tail from the end really reaches the start
}

// The next `frames` frames of a player's dry mix and sends, four values a frame.
std::vector<float> MixFrom(ScorePlayer& player, std::size_t loopFrames, std::size_t frames) {
    std::vector<float> out(frames * 4);
    std::vector<float> ml(ScorePlayer::SLICE), mr(ScorePlayer::SLICE), rs(ScorePlayer::SLICE), es(ScorePlayer::SLICE);
    for (std::size_t at = 0; at < frames;) {
        const std::size_t c = std::min({ScorePlayer::SLICE, frames - at, loopFrames - player.Position()});
        for (auto* v : {&ml, &mr, &rs, &es}) std::fill(v->begin(), v->end(), 0.0f);
        player.Mix(c, ml.data(), mr.data(), rs.data(), es.data());
        for (std::size_t i = 0; i < c; ++i) {
            out[(at + i) * 4] = ml[i];
            out[(at + i) * 4 + 1] = mr[i];
            out[(at + i) * 4 + 2] = rs[i];
            out[(at + i) * 4 + 3] = es[i];
        }
        at += c;
    }
    return out;
}

TEST(MusicStreamTest, ThePlayerCanStartAnywhereInTheLoop) {
    const MusicScore score = Awkward();
    const std::size_t n = score.frames, count = 3000;
    ScorePlayer top(score);
    top.Seek(0);
    const std::vector<float> ref = MixFrom(top, n, 2 * n + count);  // later rounds hear the tails of the last
    for (std::size_t from : {std::size_t{1}, std::size_t{4900}, n - 1, n - 700}) {
        ScorePlayer player(score);
        player.Seek(from);
        const std::vector<float> got = MixFrom(player, n, count);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), ref.begin() + static_cast<std::ptrdiff_t>(from * 4)))
            << "from " << from;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), ref.begin() + static_cast<std::ptrdiff_t>((n + from) * 4)))
            << "from " << from << ", second round";
    }
}

TEST(MusicStreamTest, ANoteLongerThanItsLoopIsRefused) {
    ScoreWriter w(SAMPLE_RATE / 10);
    w.Tone(0.0, {.gate = 0.5f});
    EXPECT_THROW(w.EndPart({.dry = 1.0f, .reverb = 0.0f, .echo = 0.0f}), std::invalid_argument);
}

}  // namespace
}  // namespace marblix
