#include <string>

#include "content/templates/bomb_confirm_dialog_template.hpp"
#include "content/templates/game_loss_popup_template.hpp"
#include "content/templates/shop_templates.hpp"
#include "platform/core/scene_manager.hpp"

namespace marblix {

// Declared by hand, so a changed signature in a builder shows up only when linking.
void BuildBootScene(engine::World& world);
void BuildCellsScene(engine::World& world);
void BuildNormalScene(engine::World& world);
void BuildArcadeScene(engine::World& world);
void BuildGalleryScene(engine::World& world);
void BuildNoticeScene(engine::World& world);
void RegisterHomeScene();
void RegisterTutorialItemsScene();

void RegisterScenes() {
    RegisterShopTemplates();
    RegisterBombConfirmDialogTemplate();
    RegisterGameLossPopupTemplate();
    engine::SceneManager::Register("Boot", BuildBootScene);
    engine::SceneManager::Register("Cells", BuildCellsScene);
    engine::SceneManager::Register("Normal", BuildNormalScene);
    engine::SceneManager::Register("Arcade", BuildArcadeScene);
    engine::SceneManager::Register("Gallery", BuildGalleryScene);
    engine::SceneManager::Register("Notice", BuildNoticeScene);
    RegisterHomeScene();
    RegisterTutorialItemsScene();
}

std::string DefaultSceneName() { return "Home"; }

}  // namespace marblix
