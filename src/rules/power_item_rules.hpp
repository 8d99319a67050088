#pragma once
// The power items' rules as plain values: prices, whether an item can be used, what using it
// costs, and which cells the hammer, the bomb and the TNT act on for a cell under the cursor.
#include <optional>
#include <string_view>

#include "rules/board_types.hpp"
#include "rules/mirror_grid.hpp"

namespace marblix {

inline constexpr int kPowerItemCount = 4;

// "Undo", "Hammer", "Bomb", "TNT"; "None" for anything else.
std::string_view ItemName(PowerItemID id_);
// True for Undo, Hammer, Bomb and TNT.
bool IsPowerItem(PowerItemID id_);

// What a player without stock pays on use.
int FullPrice(PowerItemID id_);
// What the shop asks: the integer part of 80 % of the full price, worked out in single precision.
int ShopPrice(PowerItemID id_);

// Usable: at least one held, or coins enough to pay the full price now.
bool CanUseItem(PowerItemID id_, int stock_, int balance_);

// The cost of one use, in the local counters: the full price in coins while none is held,
// otherwise one item.
struct ItemCharge {
    int coins = 0;  // added to usedGold
    int items = 0;  // added to the item's own counter
};
ItemCharge ChargeFor(PowerItemID id_, int stock_);

// Hammer: the cell itself; it strikes only a Full ball.
CellList HammerTargets(TileLocation cell_);
std::optional<TileLocation> HammerStrike(const MirrorGrid& board_, const CellList& targets_);

// Bomb: the 3 x 3 square on the board around the cell, the centre first, then the neighbours
// row by row from the lowest row, left to right (9 cells in the middle, 6 on an edge, 4 in a corner).
CellList BombTargets(TileLocation centre_);
// The cells of the square that hold a ball, column by column from the left and within a column
// from the lowest row: the order of the bomb's light balls.
CellList BombStrikes(const MirrorGrid& board_, TileLocation centre_);

// TNT: the cell's ball and every other ball of its colour (either size), the cell first, the
// others row by row from row 0; empty when the cell holds no ball.
CellList TNTTargets(const MirrorGrid& board_, TileLocation cell_);

// True when at least one of the cells holds a ball (of either size).
bool AnyBall(const MirrorGrid& board_, const CellList& cells_);

}  // namespace marblix
