// Tween update cost: a board's worth of moving balls, punches and path flights in one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/tween_manager.hpp"

namespace {

using engine::Vec3;

struct Body {
    Vec3 position{};
    Vec3 scale{1, 1, 1};
};

// Keeps `count` tweens running: each finished one is replaced, as a busy game would.
void StartTween(engine::TweenManager& tweens, std::vector<Body>& bodies, std::size_t i) {
    // The tween's callbacks keep this reference, so the body must not move while the tween lives.
    Body& b = bodies[i];
    const engine::TweenTarget target{&b, nullptr};
    auto getPos = [&b] { return b.position; };
    auto setPos = [&b](Vec3 v) { b.position = v; };
    // The kind depends on the index alone and a replacement keeps its index, so the mix stays at a
    // quarter each: 50 of each kind for 200 tweens.
    switch (i % 4) {
        case 0:
            tweens.Move(target, getPos, setPos, {1, 2, 0}, 0.5f).OnComplete([&tweens, &bodies, i] {
                StartTween(tweens, bodies, i);
            });
            break;
        case 1: {
            const Vec3 route[] = {{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 3, 0}};
            tweens.Path(target, getPos, setPos, route, 0.25f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([&tweens, &bodies, i] { StartTween(tweens, bodies, i); });
            break;
        }
        case 2: {
            // The curve sets out from wherever the body is now.
            const Vec3 arc[] = {b.position, {1, 3, -10}, {4, 6, -10}};
            // Being speed based, 7.5 is units per second here and not a duration.
            tweens.Path(target, getPos, setPos, arc, 7.5f, engine::PathType::CatmullRom)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .OnComplete([&tweens, &bodies, i] { StartTween(tweens, bodies, i); });
            break;
        }
        default:
            tweens
                .Punch(
                    target, [&b] { return b.scale; }, [&b](Vec3 v) { b.scale = v; }, {0.1f, 0.1f, 0.1f}, 0.75f)
                .OnComplete([&tweens, &bodies, i] { StartTween(tweens, bodies, i); });
            break;
    }
}

void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::TweenManager tweens;
    tweens.Reserve(count * 2);
    // Given its full size before the first tween starts; growing it later would leave the
    // callbacks with dangling references.
    std::vector<Body> bodies(count);
    for (std::size_t i = 0; i < count; ++i) StartTween(tweens, bodies, i);
    for (auto _ : state) {
        // At 1/60 s a step, a 0.5 s move lasts about 30 updates and a 0.25 s path about 15, so the
        // cost of restarting is part of the figure.
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(bodies.data());
    }
    // One item is one tween updated for one frame.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_TweenFrame)->Arg(200)->Arg(1000);

}  // namespace
