#pragma once
// The managers a game scene places while it is built, so that nobody's lookup has to make one.
namespace engine {
class World;
}

namespace marblix {

// The run-long managers (mode, player record and its service client, sound, adverts, social,
// transitions): found when an earlier scene placed them, placed now when this scene is the first
// of the run. They move themselves under the persistent root.
void PlaceLastingManagers(engine::World& world);

// The scene's own dialog and popup layers; they go with the scene.
void PlaceModalManagers(engine::World& world);

}  // namespace marblix
