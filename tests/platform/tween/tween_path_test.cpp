/*
 * Checks how a path is built from a start and waypoints, and which position it gives for a
 * progress from 0 to 1. Build fixes the points and the length. Evaluate then treats progress as a
 * share of that length, so equal progress covers equal distance, while PointAt takes the raw curve
 * parameter. Small example paths give numbers that can be followed by hand.
 */
#include "platform/tween/tween_path.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct StartCase {
    const char* name;
    Vec3 start;
    std::vector<Vec3> waypoints;
    std::size_t points;  // after building
};

class TweenPathStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(TweenPathStartTest, PutsTheStartInFrontUnlessAlreadyThere) {
    const StartCase& c = GetParam();
    TweenPath path;
    path.Build(PathType::Linear, c.start, c.waypoints);
    ASSERT_EQ(path.Points().size(), c.points);
    EXPECT_EQ(path.Points().back(), c.waypoints.back());
    // When the start counts as already present nothing is added, and the front is the waypoint
    // itself, which may differ slightly from the start.
    if (c.points > c.waypoints.size()) {
        EXPECT_EQ(path.Points().front(), c.start);
    }
}

// Two waypoints and a separate start give 3 points. A lone waypoint at the start still gives 2, so
// the path has two ends. The tolerance grows with the values: 0.0001 at 1000 counts as equal, 1e-7
// against zero does not.
INSTANTIATE_TEST_SUITE_P(
    Rule, TweenPathStartTest,
    ::testing::Values(StartCase{"FirstWaypointElsewhere", {0, 0, 0}, {{1, 0, 0}, {1, 1, 0}}, 3},
                      StartCase{"FirstWaypointAtStart", {1, 2, 0}, {{1, 2, 0}, {1, 1, 0}}, 2},
                      StartCase{"SingleWaypointAtStart", {1, 2, 0}, {{1, 2, 0}}, 2},
                      StartCase{"WithinRelativeTolerance", {1000, 0, 0}, {{1000.0001f, 0, 0}, {0, 0, 0}}, 2},
                      StartCase{"TinyOffsetNearZero", {0, 0, 0}, {{1e-7f, 0, 0}, {1, 0, 0}}, 3}),
    [](const ::testing::TestParamInfo<StartCase>& info_) { return info_.param.name; });

TEST(TweenPathLinear, FollowsTheLengthOfItsSegments) {
    const std::vector<Vec3> waypoints{{3, 0, 0}, {3, 4, 0}};
    TweenPath path;
    path.Build(PathType::Linear, {0, 0, 0}, waypoints);
    EXPECT_FLOAT_EQ(path.Length(), 7.0f);
    // The corner lies 3 units along the path, so the halfway mark at 3.5 is 0.5 up the second
    // segment.
    ExpectNear(path.Evaluate(0.5f), {3, 0.5f, 0}, 1e-5f);
    ExpectNear(path.Evaluate(3.0f / 7.0f), {3, 0, 0}, 1e-5f);
    EXPECT_EQ(path.Evaluate(0.0f), Vec3(0, 0, 0));
    EXPECT_EQ(path.Evaluate(1.0f), Vec3(3, 4, 0));
    // Duration at 7.5 units per second.
    EXPECT_NEAR(path.Length() / 7.5f, 0.93333f, 1e-4f);
}

TEST(TweenPathLinear, IgnoresResolution) {
    const std::vector<Vec3> waypoints{{3, 0, 0}, {3, 4, 0}, {-1, 4, 2}};
    TweenPath coarse, fine;
    coarse.Build(PathType::Linear, {0, 0, 0}, waypoints, 1);
    fine.Build(PathType::Linear, {0, 0, 0}, waypoints, 50);
    // Resolution has no say in straight segments, so 1 and 50 must give identical positions, not
    // just close ones.
    for (float p : {0.1f, 0.33f, 0.5f, 0.9f}) EXPECT_EQ(coarse.Evaluate(p), fine.Evaluate(p));
}

class TweenPathCurve : public ::testing::Test {
protected:
    void SetUp() override { path.Build(PathType::CatmullRom, {0, 0, 0}, waypoints, 10); }
    const std::vector<Vec3> waypoints{{1, 0, 0}, {1, 1, 0}};
    TweenPath path;
};

TEST_F(TweenPathCurve, WorkedExample) {
    ASSERT_EQ(path.Points().size(), 3u);
    // Three points times the resolution of 10.
    EXPECT_EQ(path.SampleCount(), 30);
    // The control point before the start equals the first waypoint, which makes the tangent at the
    // start zero. The one past the end mirrors the middle point about the last: 2 * (1, 1, 0) -
    // (1, 0, 0) = (1, 2, 0).
    EXPECT_EQ(path.ControlStart(), Vec3(1, 0, 0));
    EXPECT_EQ(path.ControlEnd(), Vec3(1, 2, 0));
    EXPECT_NEAR(path.Length(), 2.04076f, 1e-4f);

    // Half the length lies just past the middle waypoint, which sits at parameter 0.5. The excess
    // of 0.00053 is 0.00106 of the second section; times the tangent of 0.5 in x and y it gives
    // the offset of 0.0005.
    EXPECT_NEAR(path.ConstantSpeedFraction(0.5f), 0.50053f, 1e-4f);
    ExpectNear(path.Evaluate(0.5f), {1.0005f, 0.0005f, 0}, 1e-4f);
    // Leaving the start with no tangent makes the curve dip below the straight line.
    ExpectNear(path.Evaluate(0.25f), {0.5054f, -0.0680f, 0}, 1e-4f);
    EXPECT_NEAR(path.Length() / 7.5f, 0.27210f, 1e-4f);
}

TEST_F(TweenPathCurve, EndsPassThroughUnchanged) {
    // The ends are compared exactly: a small error here would leave a finished path beside its
    // last waypoint.
    EXPECT_EQ(path.ConstantSpeedFraction(0.0f), 0.0f);
    EXPECT_EQ(path.ConstantSpeedFraction(1.0f), 1.0f);
    EXPECT_EQ(path.Evaluate(0.0f), Vec3(0, 0, 0));
    EXPECT_EQ(path.Evaluate(1.0f), Vec3(1, 1, 0));
}

TEST_F(TweenPathCurve, MovesAtConstantSpeed) {
    // Equal steps of progress cover equal stretches of the curve.
    const float tenth = path.Length() / 10;
    for (int k = 0; k < 10; ++k) {
        const float chord =
            Distance(path.Evaluate(static_cast<float>(k) / 10.0f), path.Evaluate(static_cast<float>(k + 1) / 10.0f));
        // A chord is slightly shorter than the arc it spans, hence the tolerance of 2 percent.
        EXPECT_NEAR(chord, tenth, 0.02f * tenth) << "step " << k;
    }
}

TEST(TweenPathCurvePoints, PassesThroughEveryWaypoint) {
    const std::vector<Vec3> waypoints{{2, 1, 0}, {3, 3, 0}, {1, 4, -10}, {-2, 2, -10}};
    TweenPath path;
    path.Build(PathType::CatmullRom, {0, 0, 0}, waypoints, 10);
    const auto& points = path.Points();
    ASSERT_EQ(points.size(), 5u);
    const int sections = static_cast<int>(points.size()) - 1;
    // PointAt spreads its parameter evenly over the sections, whatever their lengths: with 4
    // sections, point 2 sits at 2 / 4 = 0.5.
    for (int k = 0; k <= sections; ++k)
        ExpectNear(path.PointAt(static_cast<float>(k) / static_cast<float>(sections)),
                   points[static_cast<std::size_t>(k)], 1e-5f);

    // Walked at constant speed, the position still comes close to each waypoint.
    for (const Vec3& w : waypoints) {
        // The progress at which a waypoint is reached depends on the section lengths, so the loop
        // scans 2001 positions and keeps the closest.
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, Distance(path.Evaluate(static_cast<float>(i) / 2000.0f), w));
        EXPECT_LT(nearest, 0.01f);
    }
}

TEST(TweenPathDegenerate, ZeroLengthPathsStayPut) {
    const std::vector<Vec3> single{{2, 2, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        TweenPath path;
        path.Build(type, {2, 2, 0}, single);
        EXPECT_EQ(path.Length(), 0.0f);
        EXPECT_EQ(path.Evaluate(0.5f), Vec3(2, 2, 0));
        // Building again on the same object replaces the old path; without waypoints the start is
        // the whole path.
        path.Build(type, {5, 5, 0}, {});
        EXPECT_EQ(path.Evaluate(0.5f), Vec3(5, 5, 0));
    }
}

}  // namespace
}  // namespace engine
