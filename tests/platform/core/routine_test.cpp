/*
 * Starts routines on components, steps the world frame by frame and checks when each routine
 * resumes. Recorder notes the frame numbers or the steps reached, and Counter writes to an integer
 * that outlives it. Timed waits follow scaled game time, while NextFrame follows frames alone.
 * Destroying or deactivating the owner ends its routines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "support/test_world.hpp"

using engine::Routine;
using engine::Time;
using testsupport::TestWorld;

namespace {

struct Recorder : engine::Component {
    std::vector<long long> frames;  // frame of each resumption
    Routine WaitThenRecord(double seconds) {
        co_await engine::WaitSeconds(seconds);
        frames.push_back(Time::frameCount());
    }
    // Leaves one entry per resumption, so the size of frames tells how many frames the routine
    // lived through, up to n.
    Routine EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            frames.push_back(Time::frameCount());
        }
    }
    // The log is held by reference across the wait, so the caller's vector must outlive the
    // routine.
    Routine Child(std::vector<int>& log) {
        log.push_back(1);
        co_await engine::WaitSeconds(0.1);
        log.push_back(2);
    }
    Routine Parent(std::vector<int>& log) {
        log.push_back(0);
        // Awaiting the child holds the parent until the child has run to its end, so 3 can only
        // follow 2.
        co_await Child(log);
        log.push_back(3);
    }
};

Recorder* MakeRecorder(TestWorld& tw) { return tw.world().CreateObject("r")->AddComponent<Recorder>(); }

}  // namespace

TEST(Routine, ShortWaitResumesOnTheNextFrame) {
    TestWorld tw;
    auto* r = MakeRecorder(tw);
    long long startFrame = Time::frameCount();
    // 0.01 s is shorter than one frame of 1/60 s, so the next frame is the earliest and also the
    // expected moment.
    r->StartRoutine(r->WaitThenRecord(0.01));
    EXPECT_TRUE(r->frames.empty());  // never in the frame it was armed
    tw.Step();
    ASSERT_EQ(r->frames.size(), 1u);
    EXPECT_EQ(r->frames[0], startFrame + 1);
}

TEST(Routine, WaitsStandStillAtTimeScaleZeroAndResumeAfter) {
    TestWorld tw;
    auto* r = MakeRecorder(tw);
    r->StartRoutine(r->WaitThenRecord(0.5));
    // Only scaled time counts: 0.25 s here, nothing during the stop, then 0.2 s makes 0.45 s,
    // still short of 0.5. The last 0.1 s passes it.
    tw.RunSeconds(0.25);
    Time::SetTimeScale(0);
    tw.RunSeconds(2.0);
    EXPECT_TRUE(r->frames.empty());
    Time::SetTimeScale(1);
    tw.RunSeconds(0.2);
    EXPECT_TRUE(r->frames.empty());
    tw.RunSeconds(0.1);
    EXPECT_EQ(r->frames.size(), 1u);
}

TEST(Routine, NextFrameRunsEveryFrameEvenAtScaleZero) {
    TestWorld tw;
    Time::SetTimeScale(0);
    auto* r = MakeRecorder(tw);
    r->StartRoutine(r->EveryFrame(3));
    tw.Step(3);
    EXPECT_EQ(r->frames.size(), 3u);
    Time::SetTimeScale(1);
}

TEST(Routine, ParentWaitsForItsChildThenGoesOn) {
    TestWorld tw;
    auto* r = MakeRecorder(tw);
    std::vector<int> log;
    r->StartRoutine(r->Parent(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));  // runs synchronously to the child's first wait
    // 0.2 s covers the child's 0.1 s wait, and the parent goes on once the child is done.
    tw.RunSeconds(0.2);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

namespace {
struct Counter : engine::Component {
    // Points to a counter outside the component, so the test can still read it after the component
    // is gone.
    int* hits = nullptr;
    Routine Count() {
        for (;;) {
            co_await engine::NextFrame{};
            ++*hits;
        }
    }
};
}  // namespace

TEST(Routine, DestroyingTheObjectStopsItsRoutinesAndEmptiesHandles) {
    TestWorld tw;
    int hits = 0;
    auto* obj = tw.world().CreateObject("doomed");
    auto* child = tw.world().CreateObject("child", obj);
    auto* c = obj->AddComponent<Counter>();
    c->hits = &hits;
    engine::Handle<engine::GameObject> hObj(obj), hChild(child);
    engine::Handle<Counter> hComp(c);
    c->StartRoutine(c->Count());
    tw.Step(2);
    EXPECT_EQ(hits, 2);
    tw.world().Destroy(obj);
    // Handles turn empty on the Destroy call itself, before a frame has run, and the child's
    // handle goes with its parent's.
    EXPECT_FALSE(hObj);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hComp);
    tw.Step(3);
    EXPECT_EQ(hits, 2);
    // The ended routine is also taken out of the world's list, not merely left there without
    // resuming.
    EXPECT_EQ(tw.world().routines().Count(), 0u);
    EXPECT_EQ(tw.world().FindByName("doomed"), nullptr);
}

TEST(Routine, DeactivatingTheObjectEndsItsRoutinesForGood) {
    TestWorld tw;
    auto* r = MakeRecorder(tw);
    // 100 frames are far more than this test runs, so the routine cannot have stopped by
    // finishing.
    r->StartRoutine(r->EveryFrame(100));
    tw.Step(2);
    r->gameObject().SetActive(false);
    tw.Step(2);
    r->gameObject().SetActive(true);
    tw.Step(2);
    // Only the two frames before the deactivation count. Switching the object back on does not
    // revive the routine.
    EXPECT_EQ(r->frames.size(), 2u);
}
