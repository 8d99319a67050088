/*
 * Drives the full-screen cover through its phases: cover for half a second, run the action,
 * uncover for half a second, then report completion. Tests count the two callbacks and read the
 * cover's alpha at chosen steps. The view is persistent, so one pointer to it stays good while the
 * action loads another scene. Only one transition runs at a time, and it follows real time.
 */
#include "ui/transition_view.hpp"

#include <gtest/gtest.h>

#include "platform/core/input.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/press_probe.hpp"
#include "support/test_world.hpp"

using marblix::TransitionView;
using testsupport::TestWorld;
using testsupport::WorldPressProbe;

namespace {

// Puts a press counter in the target scene, so the tap test can tell whether the cover lets a tap
// through.
void BuildTarget(engine::World& w) { w.CreateObject("TargetScene")->AddComponent<WorldPressProbe>(); }

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::Register("TransitionTarget", BuildTarget);
        engine::EventSystem::Install(tw.world());
        view = &TransitionView::Place(tw.world());
    }
    float Alpha() const { return view->color.a; }
    TestWorld tw;
    TransitionView* view = nullptr;
};

}  // namespace

TEST_F(TransitionTest, CoversWithOutQuartLoadsBehindTheCoverAndUncoversWithInQuart) {
    int loads = 0, completes = 0;
    view->LoadView(
        [&] {
            ++loads;
            engine::SceneManager::LoadScene("TransitionTarget");
        },
        [&] { ++completes; });
    EXPECT_FLOAT_EQ(Alpha(), 0);

    // The cover takes 30 steps, so 15 is the middle: 1 - 0.0625 = 0.9375. The action must not have
    // run yet.
    tw.Step(15);  // half of the cover: 1 - (1 - 0.5)^4
    EXPECT_NEAR(Alpha(), 0.9375f, 0.01f);
    EXPECT_EQ(loads, 0);
    // 31 steps in all, one past the end of the cover, which is when the action runs.
    tw.Step(16);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "TransitionTarget");
    EXPECT_NE(tw.world().FindByName("TargetScene"), nullptr);
    EXPECT_EQ(TransitionView::instance(), view);  // it outlived the old scene

    tw.Step(15);  // half of the uncover: 1 - 0.5^4
    // The tolerance is wider here because one step earlier or later already moves alpha by about
    // 0.017 at this point of the curve.
    EXPECT_NEAR(Alpha(), 0.9375f, 0.05f);
    EXPECT_EQ(completes, 0);
    tw.Step(16);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(view->IsTransitioning());
    EXPECT_EQ(loads, 1);
}

TEST_F(TransitionTest, WithoutAnActionItFadesInAndStraightOutInOneSecond) {
    int completes = 0;
    view->LoadView(nullptr, [&] { ++completes; });
    // 0.95 and then 1.05 seconds lie on either side of the one second that both fades take
    // together.
    tw.RunSeconds(0.95);
    EXPECT_EQ(completes, 0);
    tw.RunSeconds(0.1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TransitionTest, RunsOnWhileTheGameClockIsStopped) {
    engine::Time::SetTimeScale(0);  // the pause menu or a full-screen advert
    int loads = 0, completes = 0;
    view->LoadView([&] { ++loads; }, [&] { ++completes; });
    tw.RunSeconds(1.1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(view->IsTransitioning());
}

TEST_F(TransitionTest, WaitingReleasesUnusedAssetsBeforeUncovering) {
    engine::Resources::Register("Test/TransitionAsset",
                                [](engine::World& w, engine::GameObject* p) { return w.CreateObject("Asset", p); });
    // Loaded beforehand so that the loaded count is above zero during the cover. Alpha passes 0.9
    // before the cover is complete, and with nothing loaded the loop would succeed too early.
    engine::Resources::Load("Test/TransitionAsset");
    bool releasedBeforeUncover = false;
    view->LoadView([&] { engine::Resources::Load("Test/TransitionAsset"); }, nullptr, true);
    // 40 steps leave ten after the 30 of the cover for the release to happen.
    for (int i = 0; i < 40 && !releasedBeforeUncover; ++i) {
        tw.Step();
        // Both conditions must hold in the same step: the assets are gone while the cover still
        // hides the screen.
        releasedBeforeUncover = engine::Resources::LoadedCount() == 0 && Alpha() > 0.9f;
    }
    EXPECT_TRUE(releasedBeforeUncover);
    tw.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(TransitionTest, ASecondRequestWhileOneRunsIsIgnored) {
    int first = 0, second = 0;
    view->LoadView([&] { ++first; });
    // Ten steps are still within the cover, so the second request comes before the first action
    // has run.
    tw.Step(10);
    view->LoadView([&] { ++second; });
    EXPECT_TRUE(engine::Log::Contains("[TransitionView] Transition running ---> request ignored"));
    tw.RunSeconds(1.2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Once it is over, the next request runs.
    view->LoadView([&] { ++second; });
    tw.RunSeconds(1.1);
    EXPECT_EQ(second, 1);
}

TEST_F(TransitionTest, TheCoverTakesTapsWhileItRuns) {
    tw.LoadScene("TransitionTarget");
    auto* probe = tw.world().FindObjectOfType<WorldPressProbe>();
    // With no action the scene is not replaced, so the probe pointer stays usable after the
    // transition.
    view->LoadView(nullptr);
    tw.Step(5);
    tw.TapScreen({360, 640});
    EXPECT_EQ(probe->presses, 0);
    tw.RunSeconds(1.1);
    tw.TapScreen({360, 640});
    EXPECT_EQ(probe->presses, 1);
}
