#pragma once
// Route search over the mirror grid: Full balls block, empty cells and Half balls are passable.
#include <optional>

#include "rules/mirror_grid.hpp"

namespace marblix {

// The cells a moving ball passes: the first step after the start first, the destination last.
using Route = FixedList<TileLocation, GameConfig::CELL_COUNT>;

// Bidirectional breadth-first search, start side first in each round. A cell is tested only
// against its own side's closed set, so cells can be queued (and expanded) more than once and
// later links overwrite earlier ones; the route is the one this yields, which may be longer than
// the shortest. None when the cells are not connected, when either is off the board, or when
// start and destination are the same cell.
std::optional<Route> GetPath(const MirrorGrid& grid_, TileLocation start_, TileLocation destination_);
// The same, writing into route_ (emptied first); false when there is no route.
bool GetPath(const MirrorGrid& grid_, TileLocation start_, TileLocation destination_, Route& route_);

}  // namespace marblix
