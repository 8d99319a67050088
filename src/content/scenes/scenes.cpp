#include <string>

#include "platform/core/scene_manager.hpp"

namespace marblix {

void BuildCellsScene(engine::World& world);
void BuildNormalScene(engine::World& world);
void BuildGalleryScene(engine::World& world);
void RegisterHomeScene();

void RegisterScenes() {
    engine::SceneManager::Register("Cells", BuildCellsScene);
    engine::SceneManager::Register("Normal", BuildNormalScene);
    engine::SceneManager::Register("Gallery", BuildGalleryScene);
    RegisterHomeScene();
}

std::string DefaultSceneName() { return "Home"; }

}  // namespace marblix
