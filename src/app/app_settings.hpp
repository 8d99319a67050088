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
void ApplyLaunchOptions(engine::World& world, bool resume);

}  // namespace marblix
