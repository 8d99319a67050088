#pragma once
// The mirror grid: which size and colour of ball lies in each cell, as a plain copyable value.
#include <array>
#include <iosfwd>
#include <string>

#include "rules/board_types.hpp"
#include "rules/fixed_list.hpp"

namespace marblix {

struct MirrorCell {
    ItemState itemState = ItemState::None;
    ItemColor color = ItemColor::None;
    constexpr bool operator==(const MirrorCell&) const = default;
    constexpr bool IsEmpty() const { return itemState == ItemState::None; }
    constexpr bool IsFull() const { return itemState == ItemState::Full; }
    constexpr bool IsHalf() const { return itemState == ItemState::Half; }
};

using CellList = FixedList<TileLocation, GameConfig::CELL_COUNT>;

class MirrorGrid {
public:
    // Indexed [row y][column x], like the board's rows.
    std::array<std::array<MirrorCell, GameConfig::COLUMN_AMOUNT>, GameConfig::ROW_AMOUNT> cells{};

    MirrorCell& At(TileLocation location_) {
        return cells[static_cast<std::size_t>(location_.yCord)][static_cast<std::size_t>(location_.xCord)];
    }
    const MirrorCell& At(TileLocation location_) const {
        return cells[static_cast<std::size_t>(location_.yCord)][static_cast<std::size_t>(location_.xCord)];
    }
    void Set(TileLocation location_, ItemState state_, ItemColor color_) { At(location_) = {state_, color_}; }
    void Clear(TileLocation location_) { At(location_) = {}; }
    void ClearAll() { cells = {}; }

    // Empty cells, row 0 to 8 and within a row column 0 to 8.
    CellList GetFreeList() const;
    int CountFree() const;
    int Count(ItemState state_) const;

    // Nine lines, the top row (8) first: '.' empty, upper-case letter Full, lower-case Half.
    std::string ToString() const;

    bool operator==(const MirrorGrid&) const = default;
};

std::ostream& operator<<(std::ostream& out_, const MirrorGrid& grid_);

}  // namespace marblix
