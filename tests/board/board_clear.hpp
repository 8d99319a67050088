#pragma once
// Empties the live board at once, without a turn: balls gone, nothing announced, no undo history.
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

}  // namespace marblix
