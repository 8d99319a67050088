#pragma once
// The HUD the board talks to (score, announced colours, counters): the play screen's HUD.
#include "presentation/gui_manager_main.hpp"

namespace marblix {

using PlayHud = GUIManager_Main;

}  // namespace marblix
