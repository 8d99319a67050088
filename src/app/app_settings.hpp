#pragma once
#include <map>
#include <string>

namespace engine {
class World;
}

namespace marblix {

// The settings the game knows, with their default values.
std::map<std::string, std::string> DefaultSettings();

// Launch flags that set game state before the first scene loads.
// watchFile_: a replay file the play scene shows instead of a game (empty: none).
void ApplyLaunchOptions(engine::World& world, bool resume, const std::string& watchFile_ = "");

}  // namespace marblix
