#pragma once
// The daily board: Normal rules on a deal that is the same for every player on a given UTC day.
// A day is counted from 1970-01-01 (UTC), so the day before and after are one less and one more.
#include <cstdint>

#include "rules/play_session.hpp"

namespace marblix {

inline constexpr std::int64_t kSecondsPerDay = 86400;

// The UTC day of a Unix time in seconds (days before 1970 count down from -1).
constexpr int DayOfUnixTime(std::int64_t seconds_) {
    const std::int64_t day =
        seconds_ >= 0 ? seconds_ / kSecondsPerDay : -((-seconds_ + kSecondsPerDay - 1) / kSecondsPerDay);
    return static_cast<int>(day);
}

// The seed of day_'s deal: mixed so that neighbouring days deal nothing alike.
constexpr std::uint64_t DailySeed(int day_) {
    return SessionSeed(0xDA11EB0A4Dull ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(day_)), 0);
}

}  // namespace marblix
