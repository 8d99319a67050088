#pragma once
// A tap on a power item the player cannot use now (none held, too few coins to pay on the spot)
// says so, with the way to the shop, instead of doing nothing.
#include "rules/board_types.hpp"
#include "ui/game_services.hpp"

namespace marblix {

// True when it refused (and said why); false when the item can be used, or during the board
// tutorial, where items stay quiet.
bool RefuseItemIfUnusable(PowerItemID id_, const GameServices& services_);

}  // namespace marblix
