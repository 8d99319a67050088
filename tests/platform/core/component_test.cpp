// The lifecycle guarantees written at the top of platform/core/component.hpp, one test each.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "support/lifecycle_probe.hpp"

using engine::GameObject;
using engine::World;
using testsupport::CallLog;
using testsupport::Count;
using testsupport::Frame;
using testsupport::LifecycleProbe;

TEST(ComponentLifecycle, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    World w;
    CallLog log;
    w.CreateObject("a")->AddComponent<LifecycleProbe>(log);
    // No Frame has run, so both calls must have happened before AddComponent returned.
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable"}));
}

TEST(ComponentLifecycle, OnAnInactiveObjectNothingRunsUntilItIsActivatedAndAwakeRunsOnlyOnce) {
    World w;
    CallLog log;
    GameObject* parent = w.CreateObject("parent");
    // The parent is switched off before the child exists. The child's own flag is never touched,
    // so it is inactive through its parent alone.
    parent->SetActive(false);
    GameObject* child = w.CreateObject("a", parent);
    child->AddComponent<LifecycleProbe>(log);
    Frame(w);
    EXPECT_TRUE(log.empty());

    parent->SetActive(true);
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // The parent went on, off and on again, which makes two OnEnable calls and one OnDisable, but
    // still a single Awake.
    EXPECT_EQ(Count(log, "a:Awake"), 1);
    EXPECT_EQ(Count(log, "a:OnDisable"), 1);
    EXPECT_EQ(Count(log, "a:OnEnable"), 2);
}

TEST(ComponentLifecycle, AChildSwitchedOffByItselfIsNotToldWhenItsParentChanges) {
    World w;
    CallLog log;
    GameObject* parent = w.CreateObject("parent");
    GameObject* child = w.CreateObject("a", parent);
    child->AddComponent<LifecycleProbe>(log);
    child->SetActive(false);
    // Drops the calls from adding and switching off, so anything logged from here on comes from
    // the parent's changes.
    log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(ComponentLifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    World w;
    CallLog log;
    w.CreateObject("a")->AddComponent<LifecycleProbe>(log);
    Frame(w);
    Frame(w);
    // Two frames are run so that a Start repeated in the second one would show.
    EXPECT_EQ(log,
              (CallLog{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(ComponentLifecycle, MadeDuringUpdateItStartsBeforeLateUpdateAndUpdatesFromTheNextFrame) {
    World w;
    CallLog log;
    auto* maker = w.CreateObject("maker")->AddComponent<LifecycleProbe>(log);
    // One frame is run first, so the maker's own Start is over and stays out of the log compared
    // below.
    Frame(w);
    bool made = false;
    maker->onUpdate = [&] {
        // exchange returns the old value and sets the flag, so the first Update makes an object
        // and later ones return early. The flag is captured by reference and has to live as long
        // as the callback is used.
        if (std::exchange(made, true)) return;
        w.CreateObject("new")->AddComponent<LifecycleProbe>(log);
    };
    log.clear();
    Frame(w);
    // The new object gets Start in the frame it was made in, but neither Update nor LateUpdate;
    // both begin with the next frame, as checked below.
    EXPECT_EQ(log, (CallLog{"maker:Update", "new:Awake", "new:OnEnable", "new:Start", "maker:LateUpdate"}));
    log.clear();
    Frame(w);
    EXPECT_EQ(Count(log, "new:Update"), 1);
    EXPECT_EQ(Count(log, "new:LateUpdate"), 1);
    EXPECT_EQ(Count(log, "new:Start"), 0);
}

TEST(ComponentLifecycle, InALoadedSceneEveryAwakeComesBeforeAnyStart) {
    CallLog log;
    // The builder keeps a reference to `log`, so the scene must not be loaded once this test has
    // returned.
    engine::SceneManager::Register("ComponentLifecycle.Scene", [&log](World& w) {
        w.CreateObject("a")->AddComponent<LifecycleProbe>(log);
        w.CreateObject("b")->AddComponent<LifecycleProbe>(log);
    });
    World w;
    ASSERT_TRUE(engine::SceneManager::LoadScene("ComponentLifecycle.Scene"));
    Frame(w);
    // Each phase runs over all objects before the next begins, so a Start can rely on every Awake
    // in the scene being done.
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
                            "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(ComponentLifecycle, ADisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    World w;
    CallLog log;
    auto* probe = w.CreateObject("a")->AddComponent<LifecycleProbe>(log);
    // Switched off before any frame has run, so Start is still owed. It must be put off until the
    // component is enabled, not lost.
    probe->SetEnabled(false);
    Frame(w);
    EXPECT_EQ(log, (CallLog{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    log.clear();
    probe->SetEnabled(true);
    Frame(w);
    EXPECT_EQ(log, (CallLog{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(ComponentLifecycle, OnDestroyRunsOnceAtTheEndOfTheFrameForEnabledComponents) {
    World w;
    CallLog log;
    GameObject* obj = w.CreateObject("a");
    obj->AddComponent<LifecycleProbe>(log);
    // A second probe on the same object, logging as "off" and disabled at once. It is destroyed
    // with the object, yet no OnDestroy from it may appear.
    obj->AddComponent<LifecycleProbe>(log, "off")->SetEnabled(false);
    Frame(w);
    log.clear();
    w.Destroy(obj);
    w.Destroy(obj);            // twice: still once
    EXPECT_TRUE(log.empty());  // deferred
    Frame(w);
    // The object was destroyed before this frame, and the log holds no Update and no OnDisable for
    // it, just the one OnDestroy. The further frame shows that the call is not repeated.
    EXPECT_EQ(log, (CallLog{"a:OnDestroy"}));
    Frame(w);
    EXPECT_EQ(log, (CallLog{"a:OnDestroy"}));
}

TEST(ComponentLifecycle, RoutinesEndWithTheirComponent) {
    struct Looper : engine::Component {
        // The count lives outside the component, so it can still be read after the component is
        // gone.
        int* ticks;
        explicit Looper(int* t) : ticks(t) {}
        engine::Routine Loop() {
            for (;;) {
                // Suspends until the next frame. Without it the endless loop would never give
                // control back.
                co_await engine::NextFrame{};
                ++*ticks;
            }
        }
    };
    World w;
    int ticks = 0;
    auto* looper = w.CreateObject("a")->AddComponent<Looper>(&ticks);
    looper->StartRoutine(looper->Loop());
    Frame(w);
    Frame(w);
    const int before = ticks;
    // The test asks just that the routine has run, not how many ticks two frames give.
    EXPECT_GT(before, 0);
    // Destroys the component alone and leaves its object in place, so the routine has to end with
    // the component and not with the object.
    w.Destroy(looper);
    Frame(w);
    Frame(w);
    EXPECT_EQ(ticks, before);
}
