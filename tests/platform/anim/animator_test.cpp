/*
 * Plays short clips made with ClipBuilder on an Animator and checks the poses they write, the
 * events they fire and the state changes they cause. Time reaches the animator in two ways: world
 * frames, which also start the default state, and direct calls to Advance, which give exact times.
 * Play applies the pose at its start time immediately, so a test can check it before any time
 * passes. The property appliers and the time scale are set globally, so tests that change them put
 * them back before their checks.
 */
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/anim/clip_builder.hpp"
#include "platform/core/time.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/test_world.hpp"

namespace engine {
namespace {

using testsupport::TestWorld;

// An animated object with one child. Tracks that name "Panel" write to the child, and tracks
// without a path write to the object carrying the animator.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        obj = tw.world().CreateObject("Dialog");
        panel = tw.world().CreateObject("Panel", obj);
        animator = obj->AddComponent<Animator>();
    }
    // Owns the objects and components below; the raw pointers are valid only until the world
    // destroys what they point to.
    TestWorld tw;
    GameObject* obj;
    GameObject* panel;
    Animator* animator;
};

// How time reaches (and passes) the end of a 0.5 s clip.
struct EndStepCase {
    const char* name;
    // Takes both the world and the animator, since some cases advance by frames and one calls the
    // animator directly.
    std::function<void(TestWorld&, Animator&)> run;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndStepCase. It prints the case name in place of the struct's raw bytes.
void PrintTo(const EndStepCase& c, std::ostream* os) { *os << c.name; }

// AnimatorTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AnimatorEndEventTest : public AnimatorTest, public ::testing::WithParamInterface<EndStepCase> {};

// An event placed exactly on the clip's last moment is easy to miss when a step jumps over it, or
// to repeat when time stays at the end. Each case passes 0.5 s differently and must give one call.
TEST_P(AnimatorEndEventTest, EventAtTheClipEndFiresExactlyOnce) {
    int hides = 0;
    animator->AddState("Close",
                       ClipBuilder("Close").Scale("Panel").Key(0, 1.0f).Key(0.5f, 0.0f).Event(0.5f, "Hide").Build());
    animator->SetEventHandler("Hide", [&] { ++hides; });
    tw.Step();  // starts the default state
    ASSERT_EQ(animator->currentStateName(), "Close");
    GetParam().run(tw, *animator);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(animator->IsPlaying());
    // However far the step overshoots, the pose stops at the last key, a scale of 0.
    EXPECT_EQ(panel->transform().localScale, Vec3(0, 0, 0));
    // Half a second more at rest, to show that the finished clip does not fire again.
    tw.Step(30);
    EXPECT_EQ(hides, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, AnimatorEndEventTest,
                         ::testing::Values(EndStepCase{"Frames", [](TestWorld& w, Animator&) { w.Step(40); }},
                                           EndStepCase{"LongFrames",
                                                       [](TestWorld& w, Animator&) {
                                                           // The second frame carries the clip from about 0.3 s
                                                           // to 0.6 s, past the end; the third runs when the
                                                           // clip is already finished.
                                                           for (int i = 0; i < 3; ++i)
                                                               w.world().Step(0.3f);  // 0.3 s each
                                                       }},
                                           EndStepCase{"OneHugeStep",
                                                       [](TestWorld&, Animator& a) { a.Advance(10.0f); }}),
                         [](const ::testing::TestParamInfo<EndStepCase>& info_) { return info_.param.name; });

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoop) {
    int ticks = 0;
    // Length sets the loop at 0.5 s, so the event at 0.25 s falls due at 0.25, 0.75, 1.25 and so
    // on.
    animator->AddState("Pulse", ClipBuilder().Loop().Length(0.5f).Event(0.25f, [&] { ++ticks; }).Build());
    animator->Play("Pulse");
    // Crosses 0.25 and wraps once, for one tick. The next step goes from 0.6 to 1.3 and adds two.
    animator->Advance(0.6f);
    animator->Advance(0.7f);  // crosses 0.75 and 1.25 in one step
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(animator->IsPlaying());
    // Normalized time keeps counting whole loops: 1.3 / 0.5 = 2.6, not 0.6.
    EXPECT_NEAR(animator->normalizedTime(), 2.6f, 1e-4f);
}

// Playing the current state again is a real restart: the pose, the time and the events already
// fired all begin anew.
TEST_F(AnimatorTest, PlayRestartsAStateThatIsPlaying) {
    int fired = 0;
    animator->AddState("Start", ClipBuilder()
                                    .Position("Panel")
                                    .Key(0, Vec3{0, 0, 0})
                                    .Key(1, Vec3{0, 2, 0})
                                    .Event(0.1f, [&] { ++fired; })
                                    .Build());
    animator->Play("Start");
    animator->Advance(0.5f);
    EXPECT_NEAR(panel->transform().localPosition.y, 1.0f, 1e-5f);
    animator->Play("Start");
    EXPECT_EQ(panel->transform().localPosition, Vec3(0, 0, 0));  // the start pose at once
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    animator->Advance(0.25f);
    // The event at 0.1 s fired once in each run, as both runs passed that time.
    EXPECT_EQ(fired, 2);
    // Starts halfway through the 1 s clip, so the panel is at half of its 2 unit rise without any
    // Advance.
    animator->Play("Start", 0.5f);
    EXPECT_NEAR(panel->transform().localPosition.y, 1.0f, 1e-5f);
}

// One sample of a track running from (0, 0) at 1 s to (4, 8) at 3 s. The expected value is for x;
// y must be twice that.
struct InterpCase {
    const char* name;
    Interp interp;
    float at;
    float expected;
};

class AnimTrackInterpTest : public ::testing::TestWithParam<InterpCase> {};

TEST_P(AnimTrackInterpTest, ValueBetweenKeys) {
    const InterpCase& c = GetParam();
    // The interpolation given with a key shapes the stretch that leads up to it. The track is
    // evaluated directly, with no animator or object.
    const ClipPtr clip = ClipBuilder().Position().Key(1, Vec3{0, 0, 0}).Key(3, Vec3{4, 8, 0}, c.interp).Build();
    const Vec3 v = clip->tracks[0].Evaluate(c.at);
    EXPECT_NEAR(v.x, c.expected, 1e-5f);
    EXPECT_NEAR(v.y, 2 * c.expected, 1e-5f);
}

// SmoothQuarter: 1.5 s is t = (1.5 - 1) / 2 = 0.25, and 3t² - 2t³ = 0.15625, times 4 is 0.625.
// Step keeps the old value until the new key's exact time, so 2.9 s gives 0 and 3 s gives 4.
// Outside the keys the nearest key's value holds.
INSTANTIATE_TEST_SUITE_P(Keys, AnimTrackInterpTest,
                         ::testing::Values(InterpCase{"LinearHalf", Interp::Linear, 2.0f, 2.0f},
                                           InterpCase{"SmoothQuarter", Interp::Smooth, 1.5f, 4 * 0.15625f},
                                           InterpCase{"SmoothHalf", Interp::Smooth, 2.0f, 2.0f},
                                           InterpCase{"StepHolds", Interp::Step, 2.9f, 0.0f},
                                           InterpCase{"StepArrives", Interp::Step, 3.0f, 4.0f},
                                           InterpCase{"BeforeFirstKey", Interp::Linear, 0.0f, 0.0f},
                                           InterpCase{"AfterLastKey", Interp::Linear, 9.0f, 4.0f}),
                         [](const ::testing::TestParamInfo<InterpCase>& info_) { return info_.param.name; });

TEST_F(AnimatorTest, TracksMoveAndScaleTheirTargets) {
    animator->AddState("Open", ClipBuilder("Open")
                                   .Scale()
                                   .Key(0, 0.5f)
                                   .Key(0.4f, 1.0f)
                                   .Position("Panel")
                                   .Key(0, Vec3{0, -2, 0})
                                   .Key(0.4f, Vec3{0, 0, 0}, Interp::Smooth)
                                   .Build());
    tw.Step();  // Start plays "Open" and this frame's update moves it on by one frame
    // Returns to time 0, since the frame above has already moved the clip and the values below
    // assume exactly 0.2 s.
    animator->Play("Open");
    animator->Advance(0.2f);
    // Halfway through 0.4 s, the linear scale is 0.5 + 0.5 x 0.5 = 0.75. The smooth curve also
    // passes one half at its midpoint, so the panel is at -1.
    EXPECT_NEAR(obj->transform().localScale.x, 0.75f, 1e-5f);
    EXPECT_NEAR(obj->transform().localScale.y, 0.75f, 1e-5f);
    EXPECT_NEAR(panel->transform().localPosition.y, -1.0f, 1e-5f);
    animator->Advance(1.0f);
    EXPECT_EQ(obj->transform().localScale, Vec3::One());
    EXPECT_EQ(panel->transform().localPosition, Vec3(0, 0, 0));
}

// An active track has no values in between: the panel stays off at 0.49 s and is on at 0.51 s. The
// key at 0 already applies when Play is called.
TEST_F(AnimatorTest, ActiveTrackSwitchesAtItsKeys) {
    animator->AddState("Blink", ClipBuilder().Active("Panel").Set(0, false).Set(0.5f, true).Build());
    animator->Play("Blink");
    EXPECT_FALSE(panel->activeSelf());
    animator->Advance(0.49f);
    EXPECT_FALSE(panel->activeSelf());
    animator->Advance(0.02f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AnimatorTest, AlphaTrackFadesSprites) {
    // The alpha track needs something with a colour on its target, so the panel gets a sprite.
    // After a quarter of the fade, alpha is 1 - 0.25 = 0.75.
    auto* sprite = panel->AddComponent<SpriteRenderer>();
    animator->AddState("Fade", ClipBuilder().Alpha("Panel").Key(0, 1.0f).Key(1, 0.0f).Build());
    animator->Play("Fade");
    animator->Advance(0.25f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, RegisteredApplierReceivesItsProperty) {
    Vec3 anchored{};
    GameObject* written = nullptr;
    // Replaces the applier for every animator, not just this one, and the lambda refers to local
    // variables of this test.
    SetPropertyApplier(AnimProperty::AnchoredPosition, [&](GameObject& o, Vec3 v) {
        written = &o;
        anchored = v;
    });
    animator->AddState("Slide", ClipBuilder().Anchored("Panel").Key(0, Vec3{0, 0}).Key(1, Vec3{100, -50}).Build());
    animator->Play("Slide");
    animator->Advance(0.5f);
    // Must happen before the test returns, or later anchored tracks would write through references
    // to dead locals. Doing it ahead of the checks keeps it independent of their outcome.
    SetPropertyApplier(AnimProperty::AnchoredPosition, DefaultPropertyApplier(AnimProperty::AnchoredPosition));
    EXPECT_EQ(written, panel);
    EXPECT_NEAR(anchored.x, 50.0f, 1e-4f);
    EXPECT_NEAR(anchored.y, -25.0f, 1e-4f);
}

// The first state added is the default, so "Hidden" plays until the parameter changes. SetBool
// switches state within the call, which is why the name is checked without a frame in between.
TEST_F(AnimatorTest, BoolChangeTakesItsTransition) {
    animator->AddState("Hidden", ClipBuilder().Length(0.1f).Build())
        .AddState("Show", ClipBuilder().Position("Panel").Key(0, Vec3{0, -3}).Key(0.3f, Vec3{0, 0}).Build())
        .AddState("Hide", ClipBuilder().Position("Panel").Key(0, Vec3{0, 0}).Key(0.3f, Vec3{0, -3}).Build())
        .AddTransition("isShowed", true, "Show")
        .AddTransition("isShowed", false, "Hide");
    tw.Step();
    EXPECT_EQ(animator->currentStateName(), "Hidden");

    animator->SetBool("isShowed", true);
    EXPECT_TRUE(animator->GetBool("isShowed"));
    EXPECT_EQ(animator->currentStateName(), "Show");
    // Moves "Show" off time 0, so that an unwanted restart by the next SetBool would be visible in
    // stateTime.
    tw.Step(6);
    const float shownFor = animator->stateTime();
    animator->SetBool("isShowed", true);  // no change, no restart
    EXPECT_FLOAT_EQ(animator->stateTime(), shownFor);

    // Thirty frames are about 0.5 s, longer than the 0.3 s clips, so the panel rests on the last
    // key.
    tw.Step(30);
    EXPECT_EQ(panel->transform().localPosition, Vec3(0, 0, 0));
    animator->SetBool("isShowed", false);
    EXPECT_EQ(animator->currentStateName(), "Hide");
    tw.Step(30);
    EXPECT_EQ(panel->transform().localPosition, Vec3(0, -3, 0));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileGameTimeIsStopped) {
    GameObject* other = tw.world().CreateObject("Board");
    auto* scaled = other->AddComponent<Animator>();
    // Both animators share one clip, which works because the playing time is kept in each
    // animator.
    const ClipPtr rise = ClipBuilder().Position().Key(0, Vec3{0, 0}).Key(1, Vec3{0, 1}).Build();
    animator->AddState("Rise", rise);
    animator->unscaledTime = true;
    scaled->AddState("Rise", rise);
    tw.Step();
    // Each animator has had at most one frame so far. During the next 30 frames only the unscaled
    // one moves, to about 0.5, while the other stays near 1/60, below the limit of 0.02.
    Time::SetTimeScale(0);
    tw.Step(30);
    Time::SetTimeScale(1);
    EXPECT_GT(obj->transform().localPosition.y, 0.45f);
    EXPECT_LT(other->transform().localPosition.y, 0.02f);
}

// A handler may destroy the animator's own object. The remaining events must then be dropped, even
// the one due at the same 0.2 s.
TEST_F(AnimatorTest, EventThatDestroysTheObjectEndsTheStep) {
    int later = 0;
    animator->AddState("Vanish", ClipBuilder()
                                     .Scale()
                                     .Key(0, 1.0f)
                                     .Key(1, 0.0f)
                                     .Event(0.2f, [&] { tw.world().Destroy(obj); })
                                     .Event(0.2f, [&] { ++later; })
                                     .Event(0.5f, [&] { ++later; })
                                     .Build());
    // Turns false once the animator is gone, whereas the raw pointer would dangle. Only the handle
    // may be used after the next step.
    const Handle<Animator> handle(animator);
    tw.Step();
    tw.world().Step(0.3f);  // crosses 0.2 and is swept at the end of the frame
    EXPECT_FALSE(handle);
    EXPECT_EQ(later, 0);
    tw.Step(60);
    EXPECT_EQ(later, 0);
}

// When a handler switches state, the old clip's remaining events are void, even one at the same
// time. The new state's event at time 0 still has to fire, and only once.
TEST_F(AnimatorTest, EventThatPlaysAnotherStateStopsTheOldClip) {
    int oldLater = 0;
    int opened = 0;
    animator->AddState("Open", ClipBuilder().Length(0.5f).Event(0, [&] { ++opened; }).Build());
    animator->AddState(
        "Close", ClipBuilder().Event(0.3f, [&] { animator->Play("Open"); }).Event(0.3f, [&] { ++oldLater; }).Build());
    animator->Play("Close");
    animator->Advance(1.0f);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_EQ(oldLater, 0);
    animator->Advance(0.1f);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace engine
