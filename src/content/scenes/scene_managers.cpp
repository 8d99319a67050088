/*
 * Places the managers that scenes rely on. The lasting ones go through their own static Place()
 * calls, while the modal ones are made as new objects in the given world on each call.
 */
#include "content/scenes/scene_managers.hpp"

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/ui_sprite.hpp"
#include "presentation/audio_manager.hpp"
#include "social/ads_manager.hpp"
#include "social/facebook_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/game_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

void PlaceLastingManagers(engine::World& world) {
    // The player record places its service client itself.
    GameManager::Place(world);
    DataManager::Place(world);
    AudioManager::Place(world);
    AdsManager::Place(world);
    FacebookManager& social = FacebookManager::Place(world);
    // Only fills an empty slot, so a later scene's call keeps the picture that is already there.
    if (!social.avatarDefault) social.avatarDefault = engine::UiSprite("avatar_default", 150, 150);
    TransitionView::Place(world);
}

void PlaceModalManagers(engine::World& world) {
    world.CreateObject("DialogManager")->AddComponent<DialogManager>();
    world.CreateObject("PopupManager")->AddComponent<PopupManager>();
}

}  // namespace marblix
