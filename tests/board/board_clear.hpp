#pragma once
// Lays out the live board at once, without a turn: the board's session gets the balls and the
// cells show them. ClearBoard empties it (nothing announced, no undo history); PutBall adds one.
#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "support/test_world.hpp"

namespace marblix {

inline void ClearBoard(testsupport::TestWorld& tw) {
    BaseGrid& grid = *GridManager::instance()->GetGrid();
    grid.session.grid.ClearAll();
    grid.session.smallList.clear();
    grid.ClearUndoTracker();
    grid.ShowSession();
    tw.Step();
}

// A ball in the session's cell (x, y), shown at once; a Half one is announced.
inline void PutBall(int x, int y, ItemColor color, ItemState size = ItemState::Full) {
    BaseGrid& grid = *GridManager::instance()->GetGrid();
    grid.session.grid.Set({x, y}, size, color);
    if (size == ItemState::Half) grid.session.smallList.push_back({x, y});
    grid.ShowSession();
}

}  // namespace marblix
