#pragma once
// Which cells of a vanished group receive a coin, and when each coin starts to fly.
#include "rules/match_checker.hpp"
#include "rules/dice.hpp"

namespace marblix {

struct CoinDrop {
    TileLocation cell;
    float waitTime = 0;  // COIN_WAITING + k * COINT_WAITING_PLUS for the k-th coin
    constexpr bool operator==(const CoinDrop&) const = default;
};
using CoinPlan = FixedList<CoinDrop, MatchGroup::capacity()>;

// A group of n >= 5 cells gets n - 5 coins plus one more on a coin toss, on distinct random cells;
// smaller groups get none. Random numbers are drawn in the order the board places the coins.
CoinPlan PlanCoins(MatchGroup tiles_, Dice& random_);

}  // namespace marblix
