#pragma once
// Empties the live board at once, without a turn: balls gone, nothing announced, no undo history.
#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/grid_manager.hpp"
#include "support/test_world.hpp"

namespace marblix {

inline void ClearBoard(testsupport::TestWorld& tw) {
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            BaseTile& tile = *BaseGrid::GetTile({x, y});
            if (BaseItem* b = tile.item()) {
                b->DestroySelf();
                tile.currentItem.Reset();
            }
        }
    BaseGrid& grid = *GridManager::instance()->GetGrid();
    grid.smallList.clear();
    grid.ClearUndoTracker();
    tw.Step();
}

}  // namespace marblix
