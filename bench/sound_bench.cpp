// Cost of synthesising the game's sounds; they are rendered on first use, so this is the
// hitch the player could notice when a sound or a music track is first needed.
#include <benchmark/benchmark.h>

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
    const auto render = marblix::FindMusicTrack(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto clip = render();
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_RenderMusicTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
