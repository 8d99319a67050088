#pragma once
// Opens the shop over whatever is on screen (Home, a game, a refusal that wants to show where coins
// buy items). The shop replaces a dialog that is open.
namespace marblix {

void OpenShop();

}  // namespace marblix
