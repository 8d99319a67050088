#include "content/scenes/scene_managers.hpp"

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/ui_sprite.hpp"
#include "presentation/audio_manager.hpp"
#include "service/network_api_manager.hpp"
#include "social/ads_manager.hpp"
#include "social/facebook_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/game_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

GameServices PlaceLastingManagers(engine::World& world) {
    GameServices services;
    services.game.Reset(&GameManager::Place(world));
    // The player record places its service client itself.
    DataManager& record = DataManager::Place(world);
    services.record.Reset(&record);
    services.client.Reset(record.client());
    services.audio.Reset(&AudioManager::Place(world));
    services.adverts.Reset(&AdsManager::Place(world));
    FacebookManager& social = FacebookManager::Place(world);
    if (!social.avatarDefault) social.avatarDefault = engine::UiSprite("avatar_default", 150, 150);
    services.social.Reset(&social);
    social.record = services.record;
    TransitionView::Place(world);
    return services;
}

void PlaceModalManagers(engine::World& world, GameServices& services) {
    services.dialogs.Reset(world.CreateObject("DialogManager")->AddComponent<DialogManager>());
    services.popups.Reset(world.CreateObject("PopupManager")->AddComponent<PopupManager>());
    HandToModalManagers(services);
}

void HandToModalManagers(const GameServices& services) {
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->services = services;
    if (PopupManager* popups = services.popups.Get()) popups->services = services;
}

}  // namespace marblix
