#pragma once
// The managers a game scene places while it is built, and the context of them (GameServices) the
// scene hands to its views, its board and its items.
#include "ui/game_services.hpp"

namespace engine {
class World;
}

namespace marblix {

// The run-long managers (mode, player record and its service client, sound, adverts, social,
// transitions): found when an earlier scene placed them, placed now when this scene is the first
// of the run. They move themselves under the persistent root. The answer holds them (its dialog
// and popup layers are the scene's own: PlaceModalManagers fills them).
GameServices PlaceLastingManagers(engine::World& world);

// The scene's own dialog and popup layers; they go with the scene.
void PlaceModalManagers(engine::World& world, GameServices& services);

// Gives the dialog and popup layers the context again, once the scene has added to it (the play
// scene's board and HUD): every view they show gets it.
void HandToModalManagers(const GameServices& services);

}  // namespace marblix
