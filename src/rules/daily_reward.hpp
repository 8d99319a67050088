#pragma once
// The reward of the first game of each calendar day. Days are numbered (days since 1970-01-01 on
// the player's local calendar); a day right after the last rewarded one raises the streak, a
// missed day starts it again at 1, and the coins grow with the streak up to a cap. A day that is
// not after the last rewarded one (the same day, or a clock set back) grants nothing, so no day
// is ever paid twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marblix {

struct DailyReward {
    static constexpr std::int32_t BASE_COINS = 25;  // on the first day of a streak
    static constexpr std::int32_t STEP_COINS = 25;  // more for each further day
    static constexpr std::int32_t CAP_DAYS = 7;     // from this day of a streak on, the coins stay

    std::int32_t lastDay = 0;  // the last day rewarded; 0: never
    std::int32_t streak = 0;   // consecutive days rewarded up to lastDay

    // Coins of the given day of a streak (1 = its first day).
    static std::int32_t CoinsFor(std::int32_t streak_);

    bool operator==(const DailyReward&) const = default;
};

struct DailyGrant {
    std::int32_t coins = 0;
    std::int32_t streak = 0;
    bool operator==(const DailyGrant&) const = default;
};

// Rewards day_ when it is after the last rewarded day, moving the record on; none otherwise.
std::optional<DailyGrant> ClaimDailyReward(DailyReward& reward_, std::int32_t day_);

// The stored text: "1|lastDay|streak".
std::string WriteDailyReward(const DailyReward& reward_);
// None for a text that is not one.
std::optional<DailyReward> ReadDailyReward(std::string_view text_);

}  // namespace marblix
