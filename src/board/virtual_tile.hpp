#pragma once
// A plain record of one cell: where it is and which ball lies in it. The live mirror of the whole
// board is the static `virtualBoard`; undo keeps records made the same way as snapshots.
#include <optional>

#include "board/rules/mirror_grid.hpp"

namespace marblix {

class BaseTile;

class VirtualTile {
public:
    TileLocation location;
    ItemState itemState = ItemState::None;
    ItemColor color = ItemColor::None;

    // The board's mirror, [row][column]; the route search and the line check read it.
    static inline MirrorGrid virtualBoard;

    VirtualTile() = default;
    // Copies the cell's location and its ball's size and colour (None/None when empty).
    explicit VirtualTile(const BaseTile& tile_);

    // The live cell at this record's location, or none when no board is built.
    BaseTile* GetRealTile() const;

    // Neighbouring mirror records, or none past the board's edge.
    std::optional<VirtualTile> GetLeft() const;
    std::optional<VirtualTile> GetRight() const;
    std::optional<VirtualTile> GetDown() const;
    std::optional<VirtualTile> GetUp() const;

    // The mirror record of a cell, as a VirtualTile.
    static VirtualTile At(TileLocation location_);
};

}  // namespace marblix
