#pragma once
#include <string>

namespace marblix {

// Registers the game's art, templates and scenes with the engine. Cheap: nothing is rasterised
// or synthesised here; that happens on first use.
void RegisterContent();

// The scene the game opens with.
std::string DefaultSceneName();

// Screen pixels per world unit under the fitted main camera (7.2 units across).
float WorldPixelsPerUnit();

}  // namespace marblix
