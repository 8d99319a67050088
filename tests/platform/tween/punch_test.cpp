/*
 * Checks a punch, a vector that swings away from a base value and back with shrinking strength.
 * Build splits the duration into segments, each with a length, an end time and an offset from the
 * base; Evaluate then eases from one segment's offset to the next for a given time. Build
 * therefore comes first, and it returns false and leaves no segments when the duration is not
 * positive.
 */
#include "platform/tween/punch.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/easing.hpp"

namespace engine {
namespace {

struct Row {
    float duration;
    // Running total of the durations: 0.02679 + 0.05357 = 0.08036 for the second row.
    float end;
    float offset;  // per axis
};

void ExpectSegments(const Punch& punch, const std::vector<Row>& rows) {
    const auto& segments = punch.Segments();
    // Keeps the loop from indexing past a shorter table. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_EQ(segments.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(segments[i].duration, rows[i].duration, 1e-4f);
        EXPECT_NEAR(segments[i].end, rows[i].end, 1e-4f);
        EXPECT_NEAR(segments[i].offset.x, rows[i].offset, 1e-5f);
        EXPECT_EQ(segments[i].offset.x, segments[i].offset.y);
        EXPECT_EQ(segments[i].offset.x, segments[i].offset.z);
    }
}

const Vec3 kStrength{0.2f, 0.2f, 0.2f};

TEST(PunchSegments, WorkedExample) {
    Punch punch;
    ASSERT_TRUE(punch.Build(kStrength, 0.75f, 10, 1.0f));
    // 10 x 0.75 = 7.5 gives 7 segments. Their lengths grow as 1 to 7, which add up to 28, so the
    // first lasts 0.75 / 28 = 0.02679. The offsets change sign each time and lose a seventh of the
    // strength per step, 0.2 x 6 / 7 = 0.17143 for the second, and the last is 0 to end on the
    // base.
    ExpectSegments(punch, {{0.02679f, 0.02679f, 0.2f},
                           {0.05357f, 0.08036f, -0.17143f},
                           {0.08036f, 0.16071f, 0.14286f},
                           {0.10714f, 0.26786f, -0.11429f},
                           {0.13393f, 0.40179f, 0.08571f},
                           {0.16071f, 0.56250f, -0.05714f},
                           {0.18750f, 0.75000f, 0.0f}});
}

TEST(PunchSegments, HalfElasticityHalvesTheBackSwings) {
    Punch punch;
    ASSERT_TRUE(punch.Build(kStrength, 0.75f, 10, 0.5f));
    const auto& s = punch.Segments();
    ASSERT_EQ(s.size(), 7u);
    // Half of the 0.17143, 0.11429 and 0.05714 in the worked example.
    EXPECT_NEAR(s[1].offset.x, -0.08571f, 1e-5f);
    EXPECT_NEAR(s[3].offset.x, -0.05714f, 1e-5f);
    EXPECT_NEAR(s[5].offset.x, -0.02857f, 1e-5f);
    EXPECT_NEAR(s[2].offset.x, 0.14286f, 1e-5f);  // forward swings unchanged
}

TEST(PunchSegments, ShortPunchHasTwoSwings) {
    Punch punch;
    ASSERT_TRUE(punch.Build(kStrength, 0.1f, 10, 1.0f));
    // 10 x 0.1 would give a single swing, but two is the least: one out and one back. Their
    // lengths stand as 1 to 2, so the first takes 0.1 / 3.
    ExpectSegments(punch, {{0.03333f, 0.03333f, 0.2f}, {0.06667f, 0.1f, 0.0f}});
}

TEST(PunchSegments, SwingCountIsWorkedOutInSinglePrecision) {
    // 10 x 0.7f is 7 in float; in double it would truncate to 6.
    Punch punch;
    ASSERT_TRUE(punch.Build(kStrength, 0.7f, 10, 1.0f));
    EXPECT_EQ(punch.Segments().size(), 7u);
}

TEST(PunchSegments, ElasticityIsClamped) {
    Punch over, one, under, zero;
    over.Build(kStrength, 0.75f, 10, 3.0f);
    one.Build(kStrength, 0.75f, 10, 1.0f);
    under.Build(kStrength, 0.75f, 10, -2.0f);
    zero.Build(kStrength, 0.75f, 10, 0.0f);
    // Elasticity is held between 0 and 1, so 3 acts as 1 and -2 as 0.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(over.Segments()[i].offset, one.Segments()[i].offset);
        EXPECT_EQ(under.Segments()[i].offset, zero.Segments()[i].offset);
    }
    // At zero elasticity the back-swings return to the base only.
    const Vec3 back = zero.Evaluate({1, 1, 1}, zero.Segments()[1].end);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
}

TEST(PunchSegments, NoPunchWithoutDuration) {
    Punch punch;
    EXPECT_FALSE(punch.Build(kStrength, 0.0f));
    EXPECT_FALSE(punch.Build(kStrength, -1.0f));
    EXPECT_TRUE(punch.Segments().empty());
}

TEST(PunchEvaluate, SwingsEaseOutBetweenTargets) {
    Punch punch;
    punch.Build(kStrength, 0.75f, 10, 1.0f);
    const Vec3 base{1, 1, 1};
    const auto& s = punch.Segments();
    EXPECT_EQ(punch.Evaluate(base, 0.0f), base);
    EXPECT_NEAR(punch.Evaluate(base, s[0].end).x, 1.2f, 1e-6f);
    EXPECT_NEAR(punch.Evaluate(base, s[1].end).x, 1.0f - 0.17143f, 1e-5f);
    // Halfway through the third swing: from the second target towards the third, eased out.
    const float mid = s[1].end + s[2].duration / 2;
    const float from = 1.0f + s[1].offset.x;
    const float to = 1.0f + s[2].offset.x;
    // OutQuad at 0.5 is 0.75, so the value lies three quarters of the way from 0.82857 to 1.14286,
    // about 1.06429.
    EXPECT_NEAR(punch.Evaluate(base, mid).x, from + (to - from) * EaseValue(Ease::OutQuad, 0.5f), 1e-5f);
}

TEST(PunchEvaluate, EndsExactlyAtItsBase) {
    for (float duration : {0.1f, 0.3f, 0.75f, 1.3f}) {
        Punch punch;
        punch.Build({0.13f, -0.07f, 0.3f}, duration, 10, 0.7f);
        const Vec3 base{0.37f, 1.91f, -3.3f};
        // Compared exactly: interpolated arithmetic could miss these bases by a rounding step, so
        // the end has to give the base itself.
        EXPECT_EQ(punch.Evaluate(base, duration), base) << duration;
        EXPECT_EQ(punch.Evaluate(base, duration + 1.0f), base) << duration;
    }
}

}  // namespace
}  // namespace engine
