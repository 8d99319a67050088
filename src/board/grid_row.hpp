#pragma once
// One row of the board's cells, indexed by column.
#include <vector>

#include "platform/core/handle.hpp"

namespace marblix {

class BaseTile;

class GridRow {
public:
    // None for a column outside the row or a cell that is gone.
    BaseTile* GetTile(int index_) const;
    void AddTile(BaseTile* tile_);
    int Count() const { return static_cast<int>(_tiles.size()); }

private:
    std::vector<engine::Handle<BaseTile>> _tiles;
};

}  // namespace marblix
