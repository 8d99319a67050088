// The Normal play scene: the shared play scene with the Normal board.
#include "content/scenes/play_scene.hpp"

namespace marblix {

void BuildNormalScene(engine::World& world) { BuildPlayScene(world, GameMode::Normal); }

}  // namespace marblix
