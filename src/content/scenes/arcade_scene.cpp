// The Arcade play scene: the shared play scene with the Arcade board and its countdown.
#include "content/scenes/play_scene.hpp"

namespace marblix {

void BuildArcadeScene(engine::World& world) { BuildPlayScene(world, GameMode::Arcade); }

}  // namespace marblix
