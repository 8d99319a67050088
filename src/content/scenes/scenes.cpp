#include <string>

#include "platform/core/scene_manager.hpp"

namespace marblix {

void BuildCellsScene(engine::World& world);

void RegisterScenes() { engine::SceneManager::Register("Cells", BuildCellsScene); }

std::string DefaultSceneName() { return "Cells"; }

}  // namespace marblix
