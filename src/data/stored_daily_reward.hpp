#pragma once
// The daily reward in the preference store ("DAILY_REWARD"): the first committed turn of a game
// on a new local day claims it, and its coins are credited through the local coin counter in that
// turn's own store write, so the record and the service reconcile them like any coins earned. The
// grant waits under "DAILY_REWARD_NOTICE" ("coins|streak") until Home has shown it.
#include <cstdint>
#include <optional>

#include "rules/daily_reward.hpp"

namespace engine {
class PreferenceStore;
}

namespace marblix {

inline constexpr const char* kDailyRewardKey = "DAILY_REWARD";
inline constexpr const char* kDailyRewardNoticeKey = "DAILY_REWARD_NOTICE";

// Claims today_'s reward; the grant, or none when today_ was already rewarded (or lies before).
std::optional<DailyGrant> ClaimStoredDailyReward(engine::PreferenceStore& store_, std::int32_t today_);

}  // namespace marblix
