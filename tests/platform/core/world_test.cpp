/*
 * Runs bare worlds frame by frame and reads the order of events from a log that probes and systems
 * write to. Covered are the order of the stages, fixed steps, the cap on long frames, destruction
 * during and between passes, systems added or removed while a pass runs, the current world and
 * quitting. Destroying takes two steps: the object falls silent at once and is removed, with
 * OnDestroy, at the end of the frame. Most logs are cleared after a first frame, so the start-up
 * calls stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/routine.hpp"
#include "platform/core/world.hpp"
#include "support/lifecycle_probe.hpp"

using engine::FrameStage;
using engine::GameObject;
using engine::World;
using testsupport::CallLog;
using testsupport::Count;
using testsupport::Frame;
using testsupport::LifecycleProbe;

namespace {

// Adds a routine that writes to the same log, so its place among the stages can be seen.
struct RoutineProbe : LifecycleProbe {
    using LifecycleProbe::LifecycleProbe;
    engine::Routine Next() {
        co_await engine::NextFrame{};
        Note("Routine");
    }
};

}  // namespace

TEST(World, OneFrameRunsItsStagesInOrder) {
    World w;
    CallLog log;
    auto* probe = w.CreateObject("a")->AddComponent<RoutineProbe>(log);
    // Fixed updates are noted only on request, which keeps them out of the logs of tests that do
    // not care.
    probe->noteFixedUpdate = true;
    w.AddSystem(FrameStage::FixedStep, [&] { log.push_back("sys:FixedStep"); });
    w.AddSystem(FrameStage::Input, [&] { log.push_back("sys:Input"); });
    w.AddSystem(FrameStage::AfterUpdate, [&] { log.push_back("sys:AfterUpdate"); });
    w.AddSystem(FrameStage::AfterLateUpdate, [&] { log.push_back("sys:AfterLateUpdate"); });
    w.AddSystem(FrameStage::EndOfFrame, [&] { log.push_back("sys:EndOfFrame"); });
    // Its 1/60 s is less than a fixed step of 0.02 s, so it is carried over. With the next 0.02 s
    // that makes about 0.037 s: enough for one step, not for two.
    Frame(w);  // Start, then one frame's worth of everything
    // Started between the frames, the routine resumes in the measured one, after the AfterUpdate
    // systems and before LateUpdate.
    probe->StartRoutine(probe->Next());
    log.clear();

    // 0.02 s of game time after 1/60 s: exactly one fixed step this frame.
    Frame(w, 0.02f);
    const CallLog expected{"a:FixedUpdate", "sys:FixedStep", "sys:Input",           "a:Update",      "sys:AfterUpdate",
                           "a:Routine",     "a:LateUpdate",  "sys:AfterLateUpdate", "sys:EndOfFrame"};
    EXPECT_EQ(log, expected);
}

TEST(World, FixedStepsFollowGameTimeAndStopAtScaleZero) {
    World w;
    CallLog log;
    w.CreateObject("a")->AddComponent<LifecycleProbe>(log)->noteFixedUpdate = true;
    Frame(w, 0.1f);  // 0.1 s of game time: five steps of 0.02 s
    EXPECT_EQ(Count(log, "a:FixedUpdate"), 5);

    log.clear();
    // At scale zero no game time gathers, so no fixed step comes due even though 0.1 s of real
    // time passes.
    w.time().timeScale = 0;
    Frame(w, 0.1f);
    EXPECT_EQ(Count(log, "a:FixedUpdate"), 0);
    EXPECT_EQ(Count(log, "a:Update"), 1);  // Update still runs, with no time passing
    EXPECT_EQ(w.time().deltaTime, 0.0f);
}

TEST(World, ALongHitchIsCappedAtTheMaximumDelta) {
    World w;
    Frame(w, 5.0f);
    // The 5 s frame passes on only the maximum delta and counts as a single frame. The rest of the
    // time is dropped.
    EXPECT_FLOAT_EQ(w.time().deltaTime, w.time().maximumDeltaTime);
    EXPECT_EQ(w.time().frameCount, 1);
}

TEST(World, DestroyDuringAPassSilencesTheObjectAtOnceAndRemovesItAtTheEndOfTheFrame) {
    World w;
    CallLog log;
    // The killer is created first, so its Update runs before the victim's in the same pass. In the
    // other order the victim would already have updated.
    auto* killer = w.CreateObject("killer")->AddComponent<LifecycleProbe>(log);
    GameObject* victim = w.CreateObject("victim");
    victim->AddComponent<LifecycleProbe>(log);
    w.CreateObject("child", victim)->AddComponent<LifecycleProbe>(log);
    Frame(w);
    log.clear();

    bool done = false;
    killer->onUpdate = [&] {
        // exchange returns the old value and sets the flag, so only the first Update destroys.
        // After this frame the victim is gone and its pointer must not be used again.
        if (std::exchange(done, true)) return;
        w.Destroy(victim);
        EXPECT_TRUE(victim->IsDestroyed());
        EXPECT_EQ(w.FindByName("victim"), nullptr);
    };
    Frame(w);
    // Later in the same Update pass the victim and its child are skipped; both hear OnDestroy once.
    EXPECT_EQ(Count(log, "victim:Update"), 0);
    EXPECT_EQ(Count(log, "child:Update"), 0);
    EXPECT_EQ(Count(log, "victim:LateUpdate"), 0);
    EXPECT_EQ(Count(log, "victim:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "child:OnDestroy"), 1);
    // Destroying another object in mid-pass must not cost the caller the rest of its own frame.
    EXPECT_EQ(Count(log, "killer:LateUpdate"), 1);
    ASSERT_EQ(w.roots().size(), 1u);
    EXPECT_EQ(w.roots()[0]->name, "killer");
}

TEST(World, AChildDestroyedBeforeItsParentInOneFrameHearsOnDestroyOnce) {
    World w;
    CallLog log;
    GameObject* parent = w.CreateObject("parent");
    parent->AddComponent<LifecycleProbe>(log);
    GameObject* child = w.CreateObject("child", parent);
    child->AddComponent<LifecycleProbe>(log);
    Frame(w);
    w.Destroy(child);
    // The child is already marked and now falls under its parent's destruction as well. It must
    // still be told only once.
    w.Destroy(parent);
    Frame(w);
    EXPECT_EQ(Count(log, "child:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "parent:OnDestroy"), 1);
    EXPECT_TRUE(w.roots().empty());
}

TEST(World, WhatOnDestroyDestroysGoesInTheSameFrame) {
    World w;
    CallLog log;
    auto* first = w.CreateObject("first")->AddComponent<LifecycleProbe>(log);
    GameObject* second = w.CreateObject("second");
    second->AddComponent<LifecycleProbe>(log);
    // This runs while destroyed objects are being removed, so the removal has to take in objects
    // marked after it began.
    first->onDestroy = [&] { w.Destroy(second); };
    Frame(w);
    w.Destroy(&first->gameObject());
    Frame(w);
    EXPECT_EQ(Count(log, "second:OnDestroy"), 1);
    EXPECT_TRUE(w.roots().empty());
}

TEST(World, ADestroyedComponentGoesAloneAndItsObjectStays) {
    World w;
    CallLog log;
    GameObject* obj = w.CreateObject("obj");
    // Both components have the same type and differ only by label. The doomed one comes first, so
    // a lookup finds the kept one only by skipping it.
    auto* doomed = obj->AddComponent<LifecycleProbe>(log, "doomed");
    obj->AddComponent<LifecycleProbe>(log, "kept");
    Frame(w);
    log.clear();
    w.Destroy(doomed);
    EXPECT_EQ(obj->GetComponent<LifecycleProbe>()->label, "kept");  // no longer found at once
    Frame(w);
    EXPECT_EQ(Count(log, "doomed:Update"), 0);
    EXPECT_EQ(Count(log, "doomed:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "kept:Update"), 1);
    // The entry is really gone from the component list after the frame, not just passed over.
    EXPECT_EQ(obj->components().size(), 1u);
    EXPECT_FALSE(obj->IsDestroyed());
}

TEST(World, ADelayedDestroyWaitsForItsGameTime) {
    World w;
    GameObject* obj = w.CreateObject("obj");
    w.Destroy(obj, 0.5f);
    // 29 frames make about 0.483 s, still short of the 0.5 s delay.
    for (int i = 0; i < 29; ++i) Frame(w);  // 29/60 s
    EXPECT_FALSE(obj->IsDestroyed());
    EXPECT_EQ(w.roots().size(), 1u);
    // The 30th frame lands right on 0.5 s, where rounding may fall either way, so a second frame
    // makes sure the time has passed.
    Frame(w);
    Frame(w);
    EXPECT_TRUE(w.roots().empty());
}

TEST(World, ASystemAddedDuringAPassRunsFromTheNextPassAndNothingIsSkipped) {
    World w;
    std::vector<std::string> log;
    int added = 0;
    w.AddSystem(FrameStage::Input, [&] {
        log.push_back("first");
        // Many at once, so the list of systems has to grow while this one runs.
        if (added == 0)
            for (int i = 0; i < 16; ++i) {
                ++added;
                w.AddSystem(FrameStage::Input, [&log] { log.push_back("added"); });
            }
        // Uses its captured log after the additions, so the captures of a running system must stay
        // valid when the list grows.
        log.push_back("first done");
    });
    w.AddSystem(FrameStage::Input, [&] { log.push_back("second"); });
    Frame(w);
    // None of the 16 new systems has run yet, and the one registered before them was not skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second"}));
    log.clear();
    Frame(w);
    // Two entries from the first system, one from the second and 16 from the added ones make 19.
    ASSERT_EQ(log.size(), 19u);
    EXPECT_EQ(log[2], "second");
    EXPECT_EQ(std::count(log.begin(), log.end(), "added"), 16);
}

TEST(World, ASystemRemovedDuringAPassStopsAndTheOthersStillRun) {
    World w;
    std::vector<std::string> log;
    // The ids are declared ahead and captured by reference, because each is known only once
    // AddSystem has returned.
    int selfId = 0, laterId = 0;
    selfId = w.AddSystem(FrameStage::AfterUpdate, [&] {
        log.push_back("self");
        w.RemoveSystem(selfId);  // a system that ends itself
    });
    w.AddSystem(FrameStage::AfterUpdate, [&] {
        log.push_back("remover");
        // The later system is removed before its turn in this pass, so it never runs. In the
        // second frame the same id is removed again, which must do no harm.
        w.RemoveSystem(laterId);
    });
    w.AddSystem(FrameStage::AfterUpdate, [&] { log.push_back("bystander"); });
    laterId = w.AddSystem(FrameStage::AfterUpdate, [&] { log.push_back("later"); });
    Frame(w);
    // The system after the one that removed itself still gets its turn, so the removal must not
    // shift the pass past it.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "remover", "bystander"}));
    log.clear();
    Frame(w);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "bystander"}));
}

TEST(World, CurrentFollowsTheNewestLiveWorld) {
    World outer;
    EXPECT_EQ(World::Current(), &outer);
    {
        World inner;
        EXPECT_EQ(World::Current(), &inner);
    }
    // The end of the inner world hands the role back to the outer one, which is still alive.
    EXPECT_EQ(World::Current(), &outer);
}

TEST(World, QuitReachesEveryLiveComponentOnceDeactivatedOnesToo) {
    struct QuitProbe : engine::Component {
        // Shared by both probes and owned by the test, so the total can be read after Quit.
        int* count;
        explicit QuitProbe(int* c) : count(c) {}
        void OnApplicationQuit() override { ++*count; }
    };
    World w;
    int heard = 0;
    w.CreateObject("a")->AddComponent<QuitProbe>(&heard);
    GameObject* off = w.CreateObject("off");
    off->AddComponent<QuitProbe>(&heard);
    off->SetActive(false);
    // No frame has run, so quitting reaches components that were never updated, and the
    // switched-off one as well: two calls in all.
    w.Quit();
    EXPECT_EQ(heard, 2);
}
