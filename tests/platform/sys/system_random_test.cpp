#include "platform/sys/system_random.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// Every byte is drawn: over a few fills every bit position takes both values, and no two fills
// are alike (a source that fills part of the buffer, or repeats, fails this).
TEST(SystemRandom, FillsEveryByteAnew) {
    std::array<std::uint8_t, 64> first{}, next{};
    ASSERT_TRUE(engine::FillSystemRandom(first));
    std::array<std::uint8_t, 64> ones{}, zeros{};
    for (int n = 0; n < 64; ++n) {
        ASSERT_TRUE(engine::FillSystemRandom(next));
        ASSERT_NE(next, first);
        for (std::size_t i = 0; i < next.size(); ++i) {
            ones[i] |= next[i];
            zeros[i] |= static_cast<std::uint8_t>(~next[i]);
        }
    }
    for (std::size_t i = 0; i < ones.size(); ++i) {
        EXPECT_EQ(ones[i], 0xFF) << "byte " << i;
        EXPECT_EQ(zeros[i], 0xFF) << "byte " << i;
    }
}

}  // namespace
