#include "rules/daily_reward.hpp"

#include <algorithm>
#include <charconv>

#include "rules/saturating.hpp"

namespace marblix {

std::int32_t DailyReward::CoinsFor(std::int32_t streak_) {
    const std::int32_t day = std::clamp(streak_, 1, CAP_DAYS);
    return BASE_COINS + STEP_COINS * (day - 1);
}

std::optional<DailyGrant> ClaimDailyReward(DailyReward& reward_, std::int32_t day_) {
    if (day_ <= reward_.lastDay) return std::nullopt;
    const bool next = reward_.lastDay > 0 && day_ == reward_.lastDay + 1;
    reward_.streak = next ? SaturatingAdd(reward_.streak, 1) : 1;
    reward_.lastDay = day_;
    return DailyGrant{DailyReward::CoinsFor(reward_.streak), reward_.streak};
}

std::string WriteDailyReward(const DailyReward& reward_) {
    return "1|" + std::to_string(reward_.lastDay) + "|" + std::to_string(reward_.streak);
}

std::optional<DailyReward> ReadDailyReward(std::string_view text_) {
    if (!text_.starts_with("1|")) return std::nullopt;
    text_.remove_prefix(2);
    const std::size_t bar = text_.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    DailyReward reward;
    auto read = [](std::string_view field_, std::int32_t& value_) {
        const char* last = field_.data() + field_.size();
        const auto [ptr, ec] = std::from_chars(field_.data(), last, value_);
        return ec == std::errc{} && ptr == last && !field_.empty() && value_ >= 0;
    };
    if (!read(text_.substr(0, bar), reward.lastDay) || !read(text_.substr(bar + 1), reward.streak)) return std::nullopt;
    return reward;
}

}  // namespace marblix
