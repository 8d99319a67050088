#pragma once
// A simple player: completes a line when it can, otherwise extends its longest same-colour run.
#include <optional>

#include "rules/dice.hpp"
#include "rules/mirror_grid.hpp"

namespace marblix::sim {

struct BotMove {
    TileLocation from;
    TileLocation to;
};

// None when no Full ball can reach any cell. Ties are broken with random_, so a seeded generator
// gives the same choices.
std::optional<BotMove> ChooseMove(const MirrorGrid& board_, Dice& random_);

}  // namespace marblix::sim
