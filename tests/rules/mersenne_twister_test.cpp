#include "rules/mersenne_twister.hpp"

#include <gtest/gtest.h>

#include <random>

#include "rules/dice.hpp"

namespace marblix {
namespace {

// Seeds and games are only reproducible while the rules draw the library's sequence: the same
// numbers as std::mt19937_64 over several rounds of its state, for seeds of every size, and the
// same ranges through the library's distribution.
TEST(MersenneTwister64, DrawsTheNumbersOfTheLibrarysEngine) {
    for (const std::uint64_t seed : {0ull, 1ull, 5489ull, 12345ull, 0x9E3779B97F4A7C15ull, ~0ull}) {
        std::mt19937_64 library(seed);
        MersenneTwister64 ours(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), library()) << "seed " << seed << " draw " << i;
        for (int i = 0; i < 2000; ++i) {
            const int hi = 1 + i % 90;
            ASSERT_EQ(std::uniform_int_distribution<int>(0, hi - 1)(ours),
                      std::uniform_int_distribution<int>(0, hi - 1)(library))
                << "seed " << seed << " range " << hi;
        }
    }
    // Reseeding starts over; a default engine is the library's default one.
    MersenneTwister64 ours(3);
    for (int i = 0; i < 500; ++i) ours();
    ours.seed(77);
    std::mt19937_64 library(77);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), library());
    EXPECT_EQ(MersenneTwister64()(), std::mt19937_64()());
}

TEST(MersenneTwister64, EnginesWithTheSameHistoryAreEqual) {
    MersenneTwister64 a(9), b(9);
    for (int i = 0; i < 400; ++i) a();
    EXPECT_FALSE(a == b);
    for (int i = 0; i < 400; ++i) b();
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a(), b());
}

}  // namespace
}  // namespace marblix
