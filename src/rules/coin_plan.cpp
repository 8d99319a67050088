#include "rules/coin_plan.hpp"

namespace marblix {

CoinPlan PlanCoins(MatchGroup tiles_, Dice& random_) {
    CoinPlan plan;
    const int n = static_cast<int>(tiles_.size());
    if (n <= GameConfig::MATCHED_COUNT - 1) return plan;
    const int last = n - GameConfig::MATCHED_COUNT;
    for (int i = 0; i <= last; ++i) {
        if (i == last && random_.Range(0, 10) < 5) continue;
        const int pick = random_.Range(0, static_cast<int>(tiles_.size()));
        const float wait = GameConfig::COIN_WAITING + static_cast<float>(plan.size()) * GameConfig::COINT_WAITING_PLUS;
        plan.push_back({tiles_[static_cast<std::size_t>(pick)], wait});
        tiles_.erase(static_cast<std::size_t>(pick));
    }
    return plan;
}

}  // namespace marblix
