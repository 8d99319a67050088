#include "data/stored_daily_reward.hpp"

#include <string>

#include "data/local_player_data.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "rules/saturating.hpp"

namespace marblix {

std::optional<DailyGrant> ClaimStoredDailyReward(engine::PreferenceStore& store_, std::int32_t today_) {
    engine::PreferenceStore::Batch batch(store_);
    const std::string text = store_.GetString(kDailyRewardKey);
    DailyReward reward;
    if (!text.empty()) {
        if (std::optional<DailyReward> read = ReadDailyReward(text)) {
            reward = *read;
        } else {
            // Unreadable: kept aside, and today counts as already paid rather than paid again.
            engine::Log::Error("Daily reward ---> unreadable, kept as " + store_.KeepDamaged(kDailyRewardKey, text));
            reward.lastDay = today_;
            reward.streak = 1;
            store_.SetString(kDailyRewardKey, WriteDailyReward(reward));
            return std::nullopt;
        }
    }
    const std::optional<DailyGrant> grant = ClaimDailyReward(reward, today_);
    if (!grant) return std::nullopt;
    LocalPlayerData local(store_);
    local.usedGold(SaturatingAdd(local.usedGold(), -std::int64_t{grant->coins}));
    store_.SetString(kDailyRewardKey, WriteDailyReward(reward));
    store_.SetString(kDailyRewardNoticeKey, std::to_string(grant->coins) + "|" + std::to_string(grant->streak));
    engine::Log::Info("Daily reward ---> " + std::to_string(grant->coins) + " coins, day " +
                      std::to_string(grant->streak) + " of the streak");
    return grant;
}

}  // namespace marblix
