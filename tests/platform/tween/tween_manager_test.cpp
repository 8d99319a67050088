/*
 * Drives a tween manager with hand-made time steps and checks when tweens start, move, finish and
 * die. The shared fixture holds one position that getters read and setters write, plus a count of
 * the writes, so a test can tell a tween that did not run from one that wrote an unchanged value.
 * A typical test creates a tween, advances time and compares the position, the callbacks seen and
 * the number of active tweens. Order matters: a tween on the position takes its start value at its
 * first step with time in it, not at creation.
 */
#include "platform/tween/tween_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    // The same dt is passed as game time and as independent time, so both kinds of tween advance
    // alike; a test that needs them to differ calls Update directly.
    void Step(float dt) { tweens.Update(dt, dt, UpdateType::Normal); }
    // Getter and setter capture the fixture, so a test can change pos between steps and the tween
    // sees the new value when it next reads it.
    Vec3Getter Get() {
        return [this] { return pos; };
    }
    Vec3Setter Set() {
        return [this](Vec3 v) {
            pos = v;
            ++sets;
        };
    }
    // The address of pos is what KillTarget and IsTweeningTarget match on; the life token tells
    // the manager whether the target still exists.
    TweenTarget Target() { return {&pos, life}; }
    TweenRef MoveTo(Vec3 end, float duration) { return tweens.Move(Target(), Get(), Set(), end, duration); }

    TweenManager tweens;
    Vec3 pos{};
    int sets = 0;
    LifeRef life = std::make_shared<LifeToken>();
};

TEST_F(TweenManagerTest, FloatRunsFromStartToEndWithTheDefaultEase) {
    std::vector<float> seen;
    // Out-quad gives 1 - 0.5 * 0.5 = 0.75 of the range at half time, where a linear ease would
    // give 5. The last value is compared exactly, since a finished tween must land on its end.
    tweens.Float(0, 10, 1, [&](float v) { seen.push_back(v); });
    Step(0.5f);
    Step(0.5f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 7.5f);  // out-quad at half time
    EXPECT_EQ(seen[1], 10.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The expected duration is the path length from the origin, where pos starts, divided by the speed
// of 7.5. The linear path is 3 + 4 = 7 units long and takes 7 / 7.5 = 0.93333 s.
struct SpeedPathCase {
    const char* name;
    PathType type;
    std::vector<Vec3> waypoints;
    float duration;
};

class TweenSpeedPathTest : public TweenManagerTest, public ::testing::WithParamInterface<SpeedPathCase> {};

TEST_P(TweenSpeedPathTest, DurationComesFromPathLengthAtStartup) {
    const SpeedPathCase& c = GetParam();
    const TweenRef ref =
        tweens.Path(Target(), Get(), Set(), c.waypoints, 7.5f, c.type).SetSpeedBased().SetEase(Ease::Linear);
    // The length is known only once the start position has been read, so one step must pass before
    // Duration holds the converted value.
    Step(0.1f);
    ASSERT_TRUE(ref.IsActive());
    EXPECT_NEAR(ref.Get()->Duration(), c.duration, 1e-4f);
    // Two steps bracket the finish: this one stops 0.002 s short of the duration and the next
    // passes it by 0.002 s, so a wrong duration fails on one side or the other.
    Step(c.duration - 0.1f - 0.002f);
    EXPECT_TRUE(ref.IsActive());
    Step(0.004f);
    EXPECT_FALSE(ref.IsActive());
    EXPECT_EQ(pos, c.waypoints.back());
}

INSTANTIATE_TEST_SUITE_P(Paths, TweenSpeedPathTest,
                         ::testing::Values(SpeedPathCase{"Linear", PathType::Linear, {{3, 0, 0}, {3, 4, 0}}, 0.93333f},
                                           SpeedPathCase{
                                               "CatmullRom", PathType::CatmullRom, {{1, 0, 0}, {1, 1, 0}}, 0.27210f}),
                         [](const ::testing::TestParamInfo<SpeedPathCase>& info_) { return info_.param.name; });

TEST_F(TweenManagerTest, PathPositionFollowsTheEasedProgress) {
    const std::vector<Vec3> waypoints{{3, 0, 0}, {3, 4, 0}};
    tweens.Path(Target(), Get(), Set(), waypoints, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Half of the 7 units is 3.5: 3 along the first segment and 0.5 up the second.
    EXPECT_NEAR(pos.x, 3.0f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.5f, 1e-5f);

    // The first path is only half done and would go on writing pos, and the second reads its start
    // from pos, so both are reset.
    tweens.KillAll();
    pos = {};
    tweens.Path(Target(), Get(), Set(), waypoints, 1.0f);  // out-quad: 0.75 of the way at half time
    Step(0.5f);
    // 0.75 * 7 = 5.25 units, which is 3 along x and 2.25 up.
    EXPECT_NEAR(pos.x, 3.0f, 1e-5f);
    EXPECT_NEAR(pos.y, 2.25f, 1e-5f);
}

TEST_F(TweenManagerTest, SpeedBasedMoveAndEmptyPath) {
    pos = {1, 0, 0};
    // From x 1 to x 4 is 3 units, which at 6 units per second takes 0.5 s. The kill below keeps
    // this move from writing pos during the path part and from counting in the final ActiveCount.
    const TweenRef move = MoveTo({4, 0, 0}, 6.0f).SetSpeedBased();
    Step(0.01f);
    EXPECT_FLOAT_EQ(move.Get()->Duration(), 0.5f);
    move.Kill();

    // A path of no length completes on its first update.
    bool completed = false;
    const std::vector<Vec3> here{pos};
    tweens.Path(Target(), Get(), Set(), here, 7.5f).SetSpeedBased().OnComplete([&] { completed = true; });
    Step(0.01f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, PunchSpringsBackExactlyToItsStart) {
    pos = {0.5f, 0.5f, 0.5f};
    bool completed = false;
    const TweenRef ref = tweens.Punch(Target(), Get(), Set(), {0.1f, 0.1f, 0.1f}, 0.75f)
                             .SetEase(Ease::Linear)  // swings ease out regardless
                             .OnComplete([&] { completed = true; });
    pos = {1, 1, 1};  // the base is read at startup, not at creation
    Step(0.1f);
    // Evaluate gets the base and the elapsed seconds, so the values match only if the tween took
    // (1, 1, 1) as its base and not the 0.5 present at creation.
    const Vec3 expected = ref.Get()->PunchCurve().Evaluate({1, 1, 1}, 0.1f);
    EXPECT_EQ(pos, expected);
    EXPECT_NE(pos, Vec3(1, 1, 1));
    // Sixty steps add about one second, more than the 0.65 s left, and the cap keeps a punch that
    // does not complete from looping forever.
    for (int i = 0; i < 60 && !completed; ++i) Step(1.0f / 60);
    EXPECT_TRUE(completed);
    EXPECT_EQ(pos, Vec3(1, 1, 1));
}

TEST_F(TweenManagerTest, PunchWithoutDurationIsNotCreated) {
    // A refused punch yields a reference that tests as false and leaves nothing in the manager.
    EXPECT_FALSE(tweens.Punch(Target(), Get(), Set(), {1, 1, 1}, 0.0f));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, ZeroDurationCompletesOnFirstRealStep) {
    bool completed = false;
    MoveTo({5, 0, 0}, 0.0f).OnComplete([&] { completed = true; });
    // A step without time does not finish even a tween of zero duration; the next step with time
    // writes the end value and completes it.
    Step(0.0f);
    EXPECT_EQ(sets, 0);
    EXPECT_FALSE(completed);
    Step(1.0f / 60);
    EXPECT_EQ(pos, Vec3(5, 0, 0));
    EXPECT_TRUE(completed);
}

TEST_F(TweenManagerTest, StartupWaitsWhileTimeStandsStill) {
    MoveTo({4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    pos = {1, 0, 0};
    Step(0.0f);
    Step(0.0f);
    EXPECT_EQ(sets, 0);
    pos = {2, 0, 0};
    // Halfway from 2 to 4 is 3. A start read at creation would give 2, and one read during the
    // zero steps 2.5.
    Step(0.5f);
    EXPECT_EQ(pos, Vec3(3, 0, 0));  // from where it stood at the first real step
}

TEST_F(TweenManagerTest, DelaySoaksUpTimeAndPassesOnTheRest) {
    MoveTo({4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetId("late");
    Step(0.3f);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(tweens.IsTweening("late"));
    // The start is read only once the delay is over, so this change still counts: 2 + 0.25 * (4 -
    // 2) = 2.5.
    pos = {2, 0, 0};
    Step(0.45f);  // 0.2 s finishes the delay, 0.25 s moves it
    EXPECT_FLOAT_EQ(pos.x, 2.5f);
}

TEST_F(TweenManagerTest, CallbacksRunInOrderAndKillsWaitForTheEndOfThePass) {
    std::vector<std::string> log;
    // The inner lambda copies s, which ends when record returns, but refers to log, so the
    // callbacks share one list.
    auto record = [&log](std::string s) { return [&log, s] { log.push_back(s); }; };
    tweens.Float(0, 1, 0.1f, [&](float) { log.push_back("A set"); })
        .OnUpdate(record("A update"))
        .OnComplete(record("A complete"))
        .OnKill(record("A kill"));
    tweens.Float(0, 1, 1.0f, [&](float) { log.push_back("B set"); })
        .OnUpdate(record("B update"))
        .OnComplete(record("B complete"));
    Step(0.1f);
    // A finishes in the pass in which B only moves. Its kill callback still comes after B's
    // entries, because it is held back until the pass has gone through the tweens.
    EXPECT_EQ(log, (std::vector<std::string>{"A set", "A update", "A complete", "B set", "B update", "A kill"}));
}

TEST_F(TweenManagerTest, FinishedTweenNoLongerCountsInsideItsOwnCompletion) {
    // Starts as true so that the test also fails when the completion callback does not run.
    bool seenInside = true;
    MoveTo({1, 0, 0}, 0.1f).SetId("ball").OnComplete([&] { seenInside = tweens.IsTweening("ball"); });
    Step(0.2f);
    EXPECT_FALSE(seenInside);
}

TEST_F(TweenManagerTest, KillByIdRunsOnKillButNoCompletion) {
    int completed = 0, killed = 0;
    MoveTo({4, 0, 0}, 1.0f).SetId("ball").OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // A null setter is accepted, so a tween can serve for its timing and callbacks alone.
    tweens.Float(0, 1, 1.0f, nullptr).SetId("ball").OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    tweens.Float(0, 1, 1.0f, nullptr).SetId("other");
    Step(0.25f);
    const Vec3 reached = pos;

    // Outside a pass the kill callbacks run before Kill returns, and the result is the number of
    // tweens hit.
    EXPECT_EQ(tweens.Kill("ball"), 2);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tweens.IsTweening("ball"));
    EXPECT_TRUE(tweens.IsTweening("other"));
    Step(1.0f);
    EXPECT_EQ(pos, reached);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEnd) {
    std::vector<std::string> log;
    MoveTo({4, 0, 0}, 1.0f)
        .SetId(7)
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Step(0.25f);
    // Drops the update logged by the ordinary step, leaving what the completing kill itself
    // triggers.
    log.clear();
    EXPECT_EQ(tweens.Kill(7, true), 1);
    EXPECT_EQ(pos, Vec3(4, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"update", "complete", "kill"}));
}

TEST_F(TweenManagerTest, CompletingKillSparesTweensItsCallbacksStart) {
    int restarted = 0;
    // The completion callback starts a new tween under the very id being killed. Kill must not
    // pick up the newcomer, or a restart from a callback would be lost at once.
    tweens.Float(0, 1, 1.0f, nullptr).SetId("roll").OnComplete([&] {
        ++restarted;
        tweens.Float(0, 1, 1.0f, nullptr).SetId("roll");
    });
    EXPECT_EQ(tweens.Kill("roll", true), 1);
    EXPECT_EQ(restarted, 1);
    EXPECT_TRUE(tweens.IsTweening("roll"));
}

TEST_F(TweenManagerTest, KillInsideCallbackStopsTheTweenAtOnce) {
    int bSets = 0;
    bool bKilled = false, visibleAfterKill = true, killedBeforePassEnd = true;
    // This tween has to be created before b: tweens move in creation order, and b's turn must come
    // after the kill.
    tweens.Float(0, 1, 1.0f, nullptr).OnUpdate([&] {
        tweens.Kill("b");
        visibleAfterKill = tweens.IsTweening("b");
        killedBeforePassEnd = bKilled;
    });
    tweens.Float(0, 1, 1.0f, [&](float) { ++bSets; }).SetId("b").OnKill([&] { bKilled = true; });
    Step(0.1f);
    EXPECT_EQ(bSets, 0);  // later in the same pass, it no longer moved
    EXPECT_FALSE(visibleAfterKill);
    EXPECT_FALSE(killedBeforePassEnd);
    EXPECT_TRUE(bKilled);
}

TEST_F(TweenManagerTest, TweenKillingItselfOnItsLastStepDoesNotComplete) {
    bool completed = false;
    // Declared first so that the callback can refer to it; it is filled in before the first step
    // runs that callback.
    TweenRef self;
    self = MoveTo({1, 0, 0}, 0.1f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { completed = true; });
    Step(0.2f);
    // The end value is written before OnUpdate runs, so the kill is too late to stop the move but
    // in time to suppress the completion.
    EXPECT_EQ(pos, Vec3(1, 0, 0));
    EXPECT_FALSE(completed);
}

TEST_F(TweenManagerTest, TweenCreatedInCallbackFirstMovesNextPass) {
    int followSets = 0;
    tweens.Float(0, 1, 0.1f, nullptr).OnComplete([&] { tweens.Float(0, 1, 1.0f, [&](float) { ++followSets; }); });
    Step(0.1f);
    // The new tween is counted at once but gets no share of the running pass.
    EXPECT_EQ(followSets, 0);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Step(0.1f);
    EXPECT_EQ(followSets, 1);
}

TEST_F(TweenManagerTest, TweenDiesWithItsTarget) {
    bool completed = false, killed = false;
    MoveTo({4, 0, 0}, 1.0f).SetId("ball").OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Step(0.25f);
    const int setsBefore = sets;
    // Marking the token dead stands for the target's destruction. The next step is long enough to
    // finish the move, yet it must drop the tween without writing pos.
    life->alive = false;
    Step(1.0f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);  // the target is gone: nothing of it is called back
    EXPECT_FALSE(tweens.IsTweening("ball"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillTargetStopsOnlyThatTargetsTweens) {
    float other = 0;
    MoveTo({4, 0, 0}, 1.0f);
    tweens.Punch(Target(), Get(), Set(), {1, 1, 1}, 1.0f);
    // This tween has another variable's address as its target and no life token, so
    // KillTarget(&pos) must pass it by.
    tweens.Float(0, 1, 1.0f, [&](float v) { other = v; }).SetTarget({&other, nullptr});
    EXPECT_TRUE(tweens.IsTweeningTarget(&pos));
    EXPECT_EQ(tweens.KillTarget(&pos), 2);
    EXPECT_FALSE(tweens.IsTweeningTarget(&pos));
    Step(0.5f);
    EXPECT_EQ(sets, 0);
    EXPECT_GT(other, 0.0f);
}

struct IdCase {
    const char* name;
    TweenId query;
    std::vector<bool> survivors;  // int 5, text "5", no id, int -999
};

class TweenIdKindsTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(TweenIdKindsTest, IdsOfDifferentKindsNeverCollide) {
    const IdCase& c = GetParam();
    TweenManager tweens;
    std::vector<TweenRef> refs{tweens.Float(0, 1, 1, nullptr).SetId(5), tweens.Float(0, 1, 1, nullptr).SetId("5"),
                               tweens.Float(0, 1, 1, nullptr), tweens.Float(0, 1, 1, nullptr).SetId(-999)};
    // A false entry stands for one killed tween, so the table also gives the expected count: 1 for
    // the query 5.
    const int expectedKills = static_cast<int>(std::count(c.survivors.begin(), c.survivors.end(), false));
    EXPECT_EQ(tweens.IsTweening(c.query), expectedKills > 0);
    EXPECT_EQ(tweens.Kill(c.query), expectedKills);
    for (std::size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(refs[i].IsActive(), c.survivors[i]) << i;
}

// An empty id does not find even the tween that has no id, and -999 is an ordinary integer id.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenIdKindsTest,
                         ::testing::Values(IdCase{"Int", 5, {false, true, true, true}},
                                           IdCase{"Text", "5", {true, false, true, true}},
                                           IdCase{"NoIdMatchesNothing", TweenId{}, {true, true, true, true}},
                                           IdCase{"OldNoIdNumber", -999, {true, true, true, false}}),
                         [](const ::testing::TestParamInfo<IdCase>& info_) { return info_.param.name; });

TEST_F(TweenManagerTest, UpdateTypesAndIndependentTime) {
    float fixed = 0, fixedIndependent = 0, normal = 0, independent = 0;
    tweens.Float(0, 1, 1, [&](float v) { fixed = v; }).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    tweens.Float(0, 1, 1, [&](float v) { fixedIndependent = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Fixed, true);
    tweens.Float(0, 1, 1, [&](float v) { normal = v; }).SetEase(Ease::Linear);
    tweens.Float(0, 1, 1, [&](float v) { independent = v; }).SetEase(Ease::Linear).SetUpdate(UpdateType::Normal, true);

    // Game time stopped: only the independent normal tween moves; fixed steps do nothing.
    tweens.Update(0.0f, 0.1f, UpdateType::Normal);
    // This fixed pass carries 0.02 s of independent time, yet the independent fixed tween stays
    // put while the game-time step is zero.
    tweens.Update(0.0f, 0.02f, UpdateType::Fixed);
    EXPECT_FLOAT_EQ(independent, 0.1f);
    EXPECT_EQ(normal, 0.0f);
    EXPECT_EQ(fixed, 0.0f);
    EXPECT_EQ(fixedIndependent, 0.0f);

    // A normal pass leaves fixed tweens alone; a fixed step advances them by the step.
    tweens.Update(0.1f, 0.1f, UpdateType::Normal);
    EXPECT_EQ(fixed, 0.0f);
    tweens.Update(0.02f, 0.02f, UpdateType::Fixed);
    EXPECT_FLOAT_EQ(fixed, 0.02f);
    EXPECT_FLOAT_EQ(fixedIndependent, 0.02f);
    EXPECT_FLOAT_EQ(normal, 0.1f);
}

TEST_F(TweenManagerTest, PausedTweenHoldsStillButStillCounts) {
    const TweenRef ref = MoveTo({4, 0, 0}, 1.0f).SetId("p");
    ref.Pause();
    Step(0.5f);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(tweens.IsTweening("p"));
    // The second argument restricts the question to tweens that are playing.
    EXPECT_FALSE(tweens.IsTweening("p", true));
    ref.Play();
    Step(0.5f);
    EXPECT_EQ(sets, 1);
}

TEST_F(TweenManagerTest, ReferenceExpiresEvenWhenItsSlotIsReused) {
    // Once this tween ends, a later one may take its storage. The old reference must then stay
    // inactive: its Kill hits nothing and its SetId is ignored, so the newcomer keeps its own id.
    const TweenRef old = tweens.Float(0, 1, 0.1f, nullptr);
    Step(0.2f);
    EXPECT_FALSE(old.IsActive());
    const TweenRef fresh = tweens.Float(0, 1, 1.0f, nullptr).SetId("fresh");
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Kill(), 0);
    old.SetId("stolen");
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(tweens.IsTweening("fresh"));
    EXPECT_FALSE(tweens.IsTweening("stolen"));
}

}  // namespace
}  // namespace engine
