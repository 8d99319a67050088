#pragma once
// Opens the shop over whatever is on screen (Home, a game, a refusal that wants to show where coins
// buy items) on the context's dialog layer. The shop replaces a dialog that is open.
#include "ui/game_services.hpp"

namespace marblix {

void OpenShop(const GameServices& services_);

}  // namespace marblix
