#include "rules/daily_reward.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace marblix {
namespace {

struct Claim {
    std::int32_t day;
    std::optional<DailyGrant> want;
};

TEST(DailyReward, ConsecutiveDaysRaiseTheStreakToTheCapAMissedDayResetsAndNoDayPaysTwice) {
    constexpr std::int32_t d = 20000;
    const std::vector<Claim> claims{
        {d, DailyGrant{25, 1}},      {d, std::nullopt},      // a second game the same day
        {d + 1, DailyGrant{50, 2}},  {d - 3, std::nullopt},  // the clock set back
        {d + 1, std::nullopt},                               // and forward to the day already paid
        {d + 2, DailyGrant{75, 3}},  {d + 3, DailyGrant{100, 4}}, {d + 4, DailyGrant{125, 5}},
        {d + 5, DailyGrant{150, 6}}, {d + 6, DailyGrant{175, 7}}, {d + 7, DailyGrant{175, 8}},  // the cap
        {d + 9, DailyGrant{25, 1}},  // a missed day starts again
    };
    DailyReward reward;
    for (const Claim& c : claims) EXPECT_EQ(ClaimDailyReward(reward, c.day), c.want) << "day " << c.day - d;
    EXPECT_EQ(reward.lastDay, d + 9);
}

TEST(DailyReward, AStreakAtItsMostDoesNotWrap) {
    DailyReward reward{.lastDay = 30000, .streak = std::numeric_limits<std::int32_t>::max()};
    const std::optional<DailyGrant> grant = ClaimDailyReward(reward, 30001);
    ASSERT_TRUE(grant.has_value());
    EXPECT_GT(grant->streak, 0);
    EXPECT_EQ(grant->coins, DailyReward::CoinsFor(DailyReward::CAP_DAYS));
}

TEST(DailyReward, StoredTextRoundTripsAndOtherTextsAreRefused) {
    const DailyReward reward{.lastDay = 20123, .streak = 4};
    EXPECT_EQ(WriteDailyReward(reward), "1|20123|4");
    EXPECT_EQ(ReadDailyReward(WriteDailyReward(reward)), reward);
    for (const char* text : {"", "2|1|1", "1|1", "1|x|1", "1|1|-1", "1|1|1|1"})
        EXPECT_FALSE(ReadDailyReward(text).has_value()) << text;
}

}  // namespace
}  // namespace marblix
