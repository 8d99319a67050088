#pragma once
// A player that costs next to nothing: a random Full ball and a random cell it can reach, found
// with a bitboard flood. It measures the rules themselves, in the simulator and the benchmarks.
#include <optional>

#include "board/rules/dice.hpp"
#include "board/rules/mirror_grid.hpp"
#include "bot.hpp"

namespace marblix::sim {

// None when no Full ball can move (after a few tries on a crowded board).
std::optional<BotMove> RandomMove(const MirrorGrid& board_, Dice& random_);

}  // namespace marblix::sim
