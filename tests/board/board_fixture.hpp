#pragma once
// A Normal scene in the test world, with helpers to lay out balls and to tap cells.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "board/base_grid.hpp"
#include "board/board_clear.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "data/stored_daily_reward.hpp"
#include "platform/sys/local_day.hpp"
#include "presentation/gui_manager_main.hpp"
#include "support/content_once.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"

namespace marblix::testing {

struct Ball {
    int x, y;
    ItemColor color;
    ItemState size = ItemState::Full;
};

class BoardTest : public ::testing::Test {
protected:
    static constexpr double kOpening = 7 * BaseGrid::SPAWN_WAIT + 0.05;  // six balls, one wait each, and a last one

    void SetUp() override {
        testsupport::RegisterContentOnce();
        // Unless a test is about it, the first-game tutorial is behind this player.
        if (TutorialDone()) prefs().SetInt("TUTORIAL", 0);
        // Unless a test is about it, today's reward is already paid: coins counted are the turns'.
        if (!DailyRewardDue())
            prefs().SetString(kDailyRewardKey,
                              WriteDailyReward({.lastDay = engine::LocalCalendarDay() + 1000, .streak = 1}));
        tw.LoadScene(SceneName());
    }
    static engine::PreferenceStore& prefs() { return engine::PreferenceStore::Shared(); }
    virtual const char* SceneName() const { return "Normal"; }
    virtual bool TutorialDone() const { return true; }
    virtual bool DailyRewardDue() const { return false; }

    BaseGrid& grid() { return *GridManager::instance()->GetGrid(); }
    static BaseTile& tile(int x, int y) { return *BaseGrid::GetTile({x, y}); }
    static BaseItem* ball(int x, int y) { return tile(x, y).item(); }
    static MirrorCell mirror(int x, int y) { return BaseGrid::Live()->session.grid.At({x, y}); }

    // Plays the opening, then replaces its balls with exactly these (Half ones announced).
    void Layout(std::initializer_list<Ball> balls) { Layout(std::vector<Ball>(balls)); }
    void Layout(const std::vector<Ball>& balls) {
        tw.RunSeconds(kOpening);
        Clear();
        PlaySession& session = grid().session;
        for (const Ball& b : balls) {
            session.grid.Set({b.x, b.y}, b.size, b.color);
            if (b.size == ItemState::Half) session.smallList.push_back({b.x, b.y});
        }
        grid().ShowSession();
        tw.RunSeconds(0.8);  // let the appear punches settle
    }
    void Clear() { ClearBoard(tw); }
    // Every cell but the given ones holds a Full ball, with no two neighbours of one colour.
    static std::vector<Ball> PatternExcept(std::initializer_list<std::pair<int, int>> empty) {
        std::vector<Ball> out;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                bool skip = false;
                for (auto [ex, ey] : empty) skip |= ex == x && ey == y;
                if (!skip) out.push_back({x, y, static_cast<ItemColor>((x + 2 * y) % 6)});
            }
        return out;
    }

    void Tap(int x, int y) { tw.TapWorld(tile(x, y).transform().position()); }
    // Select the ball at `from`, send it to `to` and wait until the turn is over.
    void Move(int fx, int fy, int tx, int ty, double settle = 2.5) {
        Tap(fx, fy);
        Tap(tx, ty);
        tw.RunSeconds(settle);
    }
    // The colour draw gives `color` next.
    static void ForceNextDraw(ItemColor color) {
        ColorDraw& draw = BaseGrid::Live()->session.draw;
        draw.itemsCount = {1, 1, 1, 1, 1, 1};
        draw.itemsCount[static_cast<std::size_t>(color)] = 0;
    }
    static int CountBalls(ItemState state) {
        int n = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) n += ball(x, y) && ball(x, y)->state() == state;
        return n;
    }
    // Live objects in the scene named `name`.
    int CountObjects(const std::string& name) { return tw.CountObjects(name); }

    testsupport::TestWorld tw;
};

}  // namespace marblix::testing
