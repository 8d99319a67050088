#pragma once
// The HUD the board talks to (score, announced colours, counters). A small stand-in until the
// play screen's HUD exists; pointing this alias at it is all the board needs.
#include "presentation/play_hud_placeholder.hpp"

namespace marblix {

using PlayHud = PlayHudPlaceholder;

}  // namespace marblix
