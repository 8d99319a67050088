#include "rules/dice.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "dice_known_values.hpp"

namespace marblix {
namespace {

// The same seed gives the same numbers with every standard library (the browser build checks the
// same table in tests/web/dice_check).
TEST(Dice, GivesTheKnownNumbersForEachSeedAndRange) {
    for (const dice_known_values::Case& c : dice_known_values::kCases) {
        Dice dice(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(dice.Range(c.lo, c.hi), c.draws[i])
                << "seed " << c.seed << " [" << c.lo << ", " << c.hi << ") draw " << i;
    }
}

TEST(Dice, AnEmptyOrReversedRangeAnswersItsLowEndAndDrawsNothing) {
    Dice dice(9), untouched(9);
    EXPECT_EQ(dice.Range(4, 4), 4);
    EXPECT_EQ(dice.Range(7, -3), 7);
    EXPECT_TRUE(dice == untouched);
}

TEST(Dice, StaysInsideTheRangeAtTheEdgesOfInt) {
    Dice dice(3);
    for (int i = 0; i < 2000; ++i) {
        const int a = dice.Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(a, 2147483647);
        const int b = dice.Range(2147483640, 2147483647);
        EXPECT_GE(b, 2147483640);
        EXPECT_LT(b, 2147483647);
    }
}

// Every number of a small range comes up, about equally often.
TEST(Dice, GivesEveryNumberOfARangeEquallyOften) {
    constexpr int kSpan = 7, kDraws = 700000;
    std::array<int, kSpan> seen{};
    Dice dice(2027);
    for (int i = 0; i < kDraws; ++i) ++seen[static_cast<std::size_t>(dice.Range(0, kSpan))];
    double chi2 = 0;
    for (const int n : seen) chi2 += std::pow(n - kDraws / kSpan, 2.0) / (kDraws / kSpan);
    EXPECT_LT(chi2, 22.5);  // p = 0.001 for 6 degrees of freedom
}

// Over a span of 3 * 2^30, a multiply-and-shift without rejection maps two draws to every third
// number and one to the others (half the results would be 0 mod 3); rejection makes it a third.
TEST(Dice, RejectsTheDrawsThatWouldFavourSomeNumbers) {
    constexpr int kLo = -1610612736, kHi = 1610612736;
    constexpr int kDraws = 60000;
    Dice dice(11);
    int thirds = 0;
    for (int i = 0; i < kDraws; ++i) thirds += (static_cast<long long>(dice.Range(kLo, kHi)) - kLo) % 3 == 0 ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(thirds) / kDraws, 1.0 / 3.0, 0.01);
}

}  // namespace
}  // namespace marblix
