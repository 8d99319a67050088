// The ranking dialog over Home, its Normal list holding 100 entries, scrolled down and up again at a
// brisk finger's pace: one whole frame each iteration (update, rows recycled and their texts drawn
// anew, the draw list, and the pixels of the full 720 x 1280 frame through SDL's software renderer,
// the slowest way the game draws). The budget at 60 fps is 16.7 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "platform/backend/headless/null_renderer.hpp"
#include "platform/backend/sdl/sdl_renderer.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/ranking_dialog.hpp"
#include "ui/dialog_manager.hpp"

namespace {

using marblix::InfiniteScrollView;
using marblix::RankingDialog;

constexpr int kEntries = 100;
constexpr float kUnitsPerFrame = 24;  // 1440 units (fourteen rows) a second

std::vector<marblix::RankingData> Entries() {
    std::vector<marblix::RankingData> list;
    for (int i = 0; i < kEntries; ++i)
        list.push_back({1000 + i, "f" + std::to_string(i), "Player number " + std::to_string(i + 1), 100000 - i * 37});
    return list;
}

// Home with the rankings open and filled, as a player sees them.
struct RankingScene {
    explicit RankingScene(engine::Renderer& renderer) {
        engine::Log::SetEcho(false);
        folder = std::filesystem::temp_directory_path() / ("marblix-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::PreferenceStore::OpenShared(folder);
        engine::Device::SetForcedOffline(true);  // no service to wait for; pictures are the plain one
        engine::Renderer::SetCurrent(&renderer);
        world = std::make_unique<engine::World>();
        world->screenWidth = 720;
        world->screenHeight = 1280;
        marblix::RegisterContent();
        marblix::OnWorldCreated(*world);
        engine::SceneManager::LoadScene("Home");
        Frames(renderer, 30);
        marblix::DialogManager::instance()->Show(marblix::DialogIndex::RankingDialog);
        dialog = dynamic_cast<RankingDialog*>(marblix::DialogManager::CurrentDialog());
        if (!dialog) return;
        marblix::RankingJSON answer;
        answer.normalRankingList = Entries();
        dialog->ranking = answer;
        dialog->isLoaded = true;
        Frames(renderer, 60);  // opened, filled
        list = RankingDialog::ListOf(dialog->normalRanking.Get());
        scroll = list ? list->gameObject().GetComponent<engine::ScrollView>() : nullptr;
    }
    ~RankingScene() {
        world.reset();
        engine::Renderer::SetCurrent(nullptr);
        engine::Device::SetForcedOffline(false);
        engine::PreferenceStore::CloseShared();
        std::filesystem::remove_all(folder);
    }
    void Frames(engine::Renderer& renderer, int n) {
        for (int i = 0; i < n; ++i) Frame(renderer);
    }
    void Frame(engine::Renderer& renderer) {
        world->Step(1.0f / 60.0f);
        if (render.Prepare(*world, renderer)) render.Present(renderer);
        world->EndFrame();
    }
    // One finger step: down until the last entry shows, then up to the top, and again.
    void Scroll() {
        engine::RectTransform* content = list->content.Get();
        const float view = list->gameObject().GetComponent<engine::RectTransform>()->size().y;
        const float room = content->size().y - view;
        float y = content->anchoredPosition.y + (down ? kUnitsPerFrame : -kUnitsPerFrame);
        if (down && list->count == list->countCap && y >= room) down = false;
        if (!down && y <= 0) down = true;
        y = std::clamp(y, 0.0f, room);
        scroll->SetVerticalNormalizedPosition(room > 0 ? 1 - y / room : 1);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    engine::RenderSystem render;
    RankingDialog* dialog = nullptr;
    InfiniteScrollView* list = nullptr;
    engine::ScrollView* scroll = nullptr;
    bool down = true;
};

void RunScroll(benchmark::State& state, engine::Renderer& renderer) {
    RankingScene scene(renderer);
    if (!scene.scroll) {
        state.SkipWithError("the ranking dialog did not open");
        return;
    }
    int lastCount = scene.list->count;
    int moves = 0;
    int deepest = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Scroll();
        scene.Frame(renderer);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        moves += scene.list->count != lastCount ? 1 : 0;
        lastCount = scene.list->count;
        deepest = std::max(deepest, lastCount);
    }
    state.counters["rows_recycled_per_frame"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
    state.counters["live_rows"] = static_cast<double>(scene.list->items.size());
    state.counters["deepest_count"] = deepest;  // 92: the last entry was reached
    state.counters["slowest_frame_ms"] = slowest;
}

// The whole frame, its pixels drawn in software.
void BM_RankingScroll100Software(benchmark::State& state) {
    std::unique_ptr<engine::Renderer> renderer = engine::MakeOffscreenRenderer(720, 1280);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    RunScroll(state, *renderer);
}
BENCHMARK(BM_RankingScroll100Software)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game's own share of the frame (update, recycling, layout, draw list), without pixels.
void BM_RankingScroll100GameSide(benchmark::State& state) {
    engine::NullRenderer renderer(720, 1280);
    RunScroll(state, renderer);
}
BENCHMARK(BM_RankingScroll100GameSide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
