// When the world lets the loop sleep, and for how long.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "support/test_world.hpp"

using engine::FrameDemand;
using engine::Routine;
using testsupport::TestWorld;

namespace {

// Parks a routine on one timed wait. The flag flips only after the wait resumes, so done tells
// whether the wait has come due.
struct Waiter : engine::Component {
    bool done = false;
    Routine Wait(double seconds) {
        co_await engine::WaitSeconds(seconds);
        done = true;
    }
};

// Asks for another frame from inside Update, so the request has to be renewed on each frame.
// Clearing moving ends it from the next Update on.
struct HandMover : engine::Component {
    bool moving = true;
    void Update() override {
        if (moving) FrameDemand::KeepAnimating();
    }
};

}  // namespace

TEST(FrameDemand, AStillWorldSleepsUntilInput) {
    TestWorld tw;
    tw.world().CreateObject("still");
    tw.Step(2);
    // Infinity means that nothing in the world has a frame due, so a loop can block until input
    // arrives.
    EXPECT_TRUE(std::isinf(tw.world().SecondsUntilNextFrame()));
}

TEST(FrameDemand, ARunningTweenKeepsFramesComingUntilItEnds) {
    TestWorld tw;
    engine::GameObject* o = tw.world().CreateObject("mover");
    engine::DOMove(o->transform(), {1, 0, 0}, 0.5f);
    tw.Step();
    EXPECT_EQ(tw.world().SecondsUntilNextFrame(), 0);
    // 0.6 s outlasts the 0.5 s tween, so the frames after its end no longer ask for more.
    tw.RunSeconds(0.6);
    EXPECT_TRUE(std::isinf(tw.world().SecondsUntilNextFrame()));
}

TEST(FrameDemand, AWaitingRoutineWakesTheLoopWhenDueInGameTime) {
    TestWorld tw;
    auto* w = tw.world().CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(2.0));
    tw.Step();
    // The wait is armed before the step, so that one frame already counts against it: 2 - 1/60 is
    // about 1.983 s.
    EXPECT_NEAR(tw.world().SecondsUntilNextFrame(), 2.0 - 1.0 / 60, 0.02);
    // At half speed, two game seconds take four real ones; stopped, they never come.
    engine::Time::SetTimeScale(0.5f);
    tw.Step();
    // The half-speed frame used up only 0.5/60 s of game time. About 1.975 game seconds remain,
    // which take about 3.95 real ones.
    EXPECT_NEAR(tw.world().SecondsUntilNextFrame(), 2 * (2.0 - 1.0 / 60 - 0.5 / 60), 0.05);
    engine::Time::SetTimeScale(0);
    tw.Step();
    EXPECT_TRUE(std::isinf(tw.world().SecondsUntilNextFrame()));
}

TEST(FrameDemand, ADelayedDestroyIsATimer) {
    TestWorld tw;
    engine::GameObject* o = tw.world().CreateObject("doomed");
    tw.world().Destroy(o, 1.0f);
    tw.Step();
    EXPECT_NEAR(tw.world().SecondsUntilNextFrame(), 1.0 - 1.0 / 60, 0.02);
}

TEST(FrameDemand, AComponentAnimatingByHandAsksEachFrame) {
    TestWorld tw;
    auto* m = tw.world().CreateObject("hand")->AddComponent<HandMover>();
    tw.Step(2);
    EXPECT_EQ(tw.world().SecondsUntilNextFrame(), 0);
    m->moving = false;
    tw.Step();
    EXPECT_TRUE(std::isinf(tw.world().SecondsUntilNextFrame()));
}

TEST(FrameDemand, GameTimeCatchesUpAfterASleepInsteadOfCappingIt) {
    TestWorld tw;
    auto* w = tw.world().CreateObject("w")->AddComponent<Waiter>();
    // About 1.483 s remain after the first step. The long frame brings about 1.517 s, enough to
    // finish the wait, while a capped one would leave it pending.
    w->StartRoutine(w->Wait(1.5));
    tw.Step();
    // The loop slept 1.5 s on purpose: one frame covers it, where a hitch would be capped at 1/3 s.
    tw.world().Step(1.5f + 1.0f / 60, 1.5f);
    EXPECT_TRUE(w->done);
}

namespace {
// Asks for 30 frames a second instead of the next frame at once, so the loop may sleep between
// them.
struct Bobber : engine::Component {
    void Update() override { FrameDemand::PaceAt(30); }
};
}  // namespace

TEST(FrameDemand, AnEndlessLoopIsPacedUnlessSomethingElseAnimates) {
    TestWorld tw;
    tw.world().CreateObject("bob")->AddComponent<Bobber>();
    tw.Step();
    EXPECT_TRUE(tw.world().demand().paced());
    EXPECT_NEAR(tw.world().SecondsUntilNextFrame(), 1.0 / 30, 1e-9);
    auto* m = tw.world().CreateObject("hand")->AddComponent<HandMover>();
    tw.Step(2);
    // A request for continuous frames beats the pace: the delay drops from 1/30 s to 0 and the
    // world no longer reports itself as paced.
    EXPECT_FALSE(tw.world().demand().paced());
    EXPECT_EQ(tw.world().SecondsUntilNextFrame(), 0);
    m->moving = false;
}
