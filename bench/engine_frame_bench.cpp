// One headless engine frame: update, routines, tweens and the draw list (no rasterising).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backend/headless/null_renderer.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sys/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"

namespace {

// A tenth of the 500 objects carry this, so the update phase has component calls to make and
// transforms that change every frame.
struct Spinner : engine::Component {
    void Update() override { transform().localRotation += 1.0f; }
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::NullRenderer renderer(720, 1280);
    engine::Renderer::SetCurrent(&renderer);
    engine::World world;
    auto* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    auto tex = renderer.CreateTexture(64, 64, nullptr);
    auto sprite = engine::Sprite::FromTexture(tex, 100);
    std::vector<engine::GameObject*> objs;
    for (int i = 0; i < 500; ++i) {
        auto* o = world.CreateObject("s" + std::to_string(i));
        // Twenty columns 0.3 apart; the integer division gives the row. Object 499 lands in column
        // 19, row 24, at x 2.7 and y 3.2.
        o->transform().localPosition = {static_cast<float>(i % 20) * 0.3f - 3, static_cast<float>(i / 20) * 0.3f - 4,
                                        0};
        auto* sr = o->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = i % 5;
        if (i % 10 == 0) o->AddComponent<Spinner>();
        objs.push_back(o);
    }
    engine::RenderSystem render;
    // Tops the tweens up to 200. The live count is also the index, so the first fill takes objects
    // 0 to 199, and a refill from 197 takes 197 to 199. The loop ends only because each new tween
    // raises the count.
    auto keepTweening = [&] {
        while (world.tweens().ActiveCount() < 200) {
            auto* o = objs[world.tweens().ActiveCount() % objs.size()];
            engine::Vec3 p = o->transform().localPosition;
            // Ten seconds is about 600 steps of 1/60 s, so refills are rare.
            engine::DOLocalMove(o->transform(), p + engine::Vec3(0.01f, 0.01f, 0), 10.0f).SetEase(engine::Ease::Linear);
        }
    };
    keepTweening();
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        render.Prepare(world, renderer);
        world.EndFrame();
        // Refilling is kept out of the measured time.
        state.PauseTiming();
        keepTweening();
        state.ResumeTiming();
    }
    state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
    state.counters["sprites"] = 500;
    // The renderer is a local, so the shared pointer must be cleared before it goes out of scope.
    engine::Renderer::SetCurrent(nullptr);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
