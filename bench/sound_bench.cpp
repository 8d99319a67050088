// Cost of synthesising the game's sounds; they are rendered on first use, so this is the
// hitch the player could notice when a sound or a music track is first needed.
#include <benchmark/benchmark.h>

#include <vector>

#include "presentation/sound/loop_render.hpp"
#include "presentation/sound/music_feed.hpp"
#include "presentation/sound/music_stream.hpp"
#include "presentation/sound/sound_library.hpp"

namespace {

void BM_RenderSoundEffect(benchmark::State& state) {
    const auto& entry = marblix::SoundEffects()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(entry.name));
    for (auto _ : state) {
        auto clip = entry.render();
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_RenderSoundEffect)->DenseRange(0, 16)->Unit(benchmark::kMillisecond);

void BM_RenderAllSoundEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& entry : marblix::SoundEffects()) {
            auto clip = entry.render();
            benchmark::DoNotOptimize(clip.samples.data());
        }
    }
}
BENCHMARK(BM_RenderAllSoundEffects)->Unit(benchmark::kMillisecond);

void BM_RenderMusicTrack(benchmark::State& state) {
    const auto& score = *marblix::FindMusicScore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto clip = marblix::RenderLoop(score);
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_RenderMusicTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Music as the game plays it: a stream's first run through the loop (before its first slice), then
// one whole loop in the feed's slices, which is what the feed's thread spends per round of the loop.
void BM_MusicStreamStart(benchmark::State& state) {
    const auto& score = *marblix::FindMusicScore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        marblix::MusicStream stream(score);
        benchmark::DoNotOptimize(&stream);
    }
}
BENCHMARK(BM_MusicStreamStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MusicStreamLoopInSlices(benchmark::State& state) {
    const auto& score = *marblix::FindMusicScore(static_cast<int>(state.range(0)));
    marblix::MusicStream stream(score);
    std::vector<std::int16_t> slice(marblix::MusicFeed::SLICE_FRAMES * 2);
    for (auto _ : state) {
        for (std::size_t done = 0; done < score.frames; done += marblix::MusicFeed::SLICE_FRAMES) {
            stream.Render(slice.data(), marblix::MusicFeed::SLICE_FRAMES);
        }
        benchmark::DoNotOptimize(slice.data());
    }
    // Seconds of music made per second of CPU: how many times faster than it plays.
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(score.frames) / marblix::SAMPLE_RATE,
                                                      benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MusicStreamLoopInSlices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
