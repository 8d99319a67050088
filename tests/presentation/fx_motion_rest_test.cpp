// An attention-drawing loop (the guided game's pointing hand) plays a few bobs, then rests so a
// waiting board is not redrawn, and plays again on a press, when it moves, or after a long rest.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.hpp"
#include "presentation/fx_motion.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {

struct Hand {
    TestWorld tw;
    engine::GameObject* root = tw.world().CreateObject("Hand");
    engine::GameObject* pointer = tw.world().CreateObject("Pointer", root);
    marblix::FxMotion* motion = pointer->AddComponent<marblix::FxMotion>();

    Hand() {
        motion->bobHeight = -0.08f;
        motion->bobSpeed = 1.5f;
        motion->restAfter = 2.0f;
        motion->replayAfter = 20.0f;
    }
    float offset() const { return pointer->transform().localPosition.y; }
    double sleep() { return tw.world().SecondsUntilNextFrame(); }
    // Steps `seconds` of frames; whether the pointer left its rest pose meanwhile.
    bool Bobs(double seconds) {
        bool moved = false;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            tw.Step();
            moved = moved || std::fabs(offset()) > 0.01f;
        }
        return moved;
    }
};

}  // namespace

TEST(FxMotionRest, BobsThenRestsInItsFirstPoseAndLetsTheLoopSleepUntilTheReplay) {
    Hand h;
    EXPECT_TRUE(h.Bobs(1.0));
    EXPECT_LT(h.sleep(), 0.05);  // paced, still moving
    h.tw.RunSeconds(1.2);
    EXPECT_FLOAT_EQ(h.offset(), 0.0f);
    EXPECT_NEAR(h.sleep(), 20.0, 0.3);  // nothing until the reminder
    h.tw.RunSeconds(20.0);
    EXPECT_TRUE(h.Bobs(1.0));
}

TEST(FxMotionRest, APressOrAMoveToTheNextBallWakesIt) {
    struct Case {
        const char* what;
        void (*act)(Hand&);
    };
    const Case cases[] = {
        {"tap",
         [](Hand& h) {
             h.tw.TapScreen({10, 10});
         }},
        {"key", [](Hand& h) { h.tw.PressKey(engine::Key::Right); }},
        {"moved",
         [](Hand& h) {
             h.root->transform().SetPosition({1, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hand h;
        h.tw.RunSeconds(3.0);
        ASSERT_GT(h.sleep(), 10.0);
        c.act(h);
        EXPECT_TRUE(h.Bobs(1.0));
        h.tw.RunSeconds(2.0);
        EXPECT_GT(h.sleep(), 10.0);
    }
}
