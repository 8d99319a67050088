#pragma once
// How the game names and explains each power item, for the shop and the bomb offer.
#include <array>

#include "rules/board_types.hpp"

namespace marblix {

struct ItemDescription {
    PowerItemID id;
    const char* art;    // the item's picture (item_*.svg)
    const char* title;  // shown in the shop's details
    const char* text;
};

inline constexpr std::array<ItemDescription, 4> kItemDescriptions{{
    {PowerItemID::Undo, "item_undo", "Undo",
     "Takes back your last move: the ball runs home and the new balls go away."},
    {PowerItemID::Hammer, "item_hammer", "Hammer", "Drag it onto a ball to smash that one ball."},
    {PowerItemID::Bomb, "item_bomb", "Bomb", "Drop it on the board to clear the 3 x 3 square around that cell."},
    {PowerItemID::TNT, "item_tnt", "TNT", "Drop it on a ball to clear every ball of that colour."},
}};

}  // namespace marblix
