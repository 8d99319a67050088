/*
 * Checks the easing curves against points worked out by hand, at both ends and with a zero
 * duration. EaseValue takes either a progress from 0 to 1 or an elapsed time with its duration,
 * and both forms must agree.
 */
#include "platform/tween/easing.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, MatchesCurve) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6f);
    // The same through elapsed / duration.
    EXPECT_NEAR(EaseValue(c.ease, c.t * 2.0f, 2.0f), c.expected, 1e-6f);
}

// InQuad squares t, so 0.5 gives 0.25. OutQuad is the mirror image: 0.25 gives 1 - 0.75 x 0.75 =
// 0.4375. The Quart curves use the fourth power, and 0.75 to the fourth is 0.31640625.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::Linear, 0.5f, 0.5f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::InQuad, 0.25f, 0.0625f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                                           EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                                           EaseCase{Ease::OutQuart, 0.25f, 1.0f - 0.31640625f}));

TEST(EasingEnds, EveryCurveRunsFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InQuart, Ease::OutQuart}) {
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    }
}

// Dividing 0 by 0 would give NaN, so a zero duration needs its own answer.
TEST(EasingEnds, ZeroDurationIsFullyEased) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InQuart, Ease::OutQuart})
        EXPECT_EQ(EaseValue(e, 0.0f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace engine
