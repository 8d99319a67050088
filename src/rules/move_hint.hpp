#pragma once
// The move a stuck player is shown: of every legal move (a Full ball to an empty or Half cell it
// has a free route to), the one whose ball stands in the longest line of its colour at its
// destination, so a line is completed where one can be, else the longest one grows. Ties go to the
// first ball and then the first destination in reading order (row by row from the bottom).
#include <optional>

#include "rules/board_types.hpp"
#include "rules/mirror_grid.hpp"

namespace marblix {

struct MoveHint {
    TileLocation from, to;
    int lineLength = 0;  // the line through the destination after the move, the ball included
    bool operator==(const MoveHint&) const = default;
};

// Full balls of colour_ in one row, column or diagonal through cell_, cell_ counted as one of
// them and vacated_ (the moving ball's start) as empty: the longest of the four.
int LineLengthAt(const MirrorGrid& grid_, TileLocation cell_, ItemColor color_, TileLocation vacated_);

// None when no ball can move anywhere.
std::optional<MoveHint> FindMoveHint(const MirrorGrid& grid_);

}  // namespace marblix
