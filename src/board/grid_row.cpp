/*
 * Keeps cells as handles in the order they were added, so they must be added in column order.
 */
#include "board/grid_row.hpp"

#include "board/base_tile.hpp"

namespace marblix {

BaseTile* GridRow::GetTile(int index_) const {
    if (index_ < 0 || index_ >= static_cast<int>(_tiles.size())) return nullptr;
    return _tiles[static_cast<std::size_t>(index_)].Get();
}

void GridRow::AddTile(BaseTile* tile_) { _tiles.emplace_back(tile_); }

}  // namespace marblix
