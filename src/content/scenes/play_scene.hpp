#pragma once
// What the two play scenes share: camera, background, the board under its manager, the effect and
// sound managers and the HUD; the mode decides the board controller, the backdrop and the clock.
#include "rules/board_types.hpp"

namespace engine {
class World;
}

namespace marblix {

void BuildPlayScene(engine::World& world, GameMode mode_);

}  // namespace marblix
