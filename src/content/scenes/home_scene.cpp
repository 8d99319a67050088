// The Home scene: the screen with the mode carousel, its dialog and popup layers, and the
// game-wide managers it needs. Also registers the templates of the screens' dialogs, which the
// play scenes use as well.
#include "content/scenes/scene_managers.hpp"
#include "content/templates/daily_reward_popup_template.hpp"
#include "content/templates/focus_ring_template.hpp"
#include "content/templates/game_over_dialog_template.hpp"
#include "content/templates/home_screen_template.hpp"
#include "content/templates/how_to_play_dialog_template.hpp"
#include "content/templates/load_game_dialog_template.hpp"
#include "content/templates/quit_confirm_dialog_template.hpp"
#include "content/templates/ranking_dialog_template.hpp"
#include "content/templates/setting_dialog_template.hpp"
#include "content/templates/social_templates.hpp"
#include "content/templates/stats_dialog_template.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgets/event_system.hpp"
#include "screens/back_key_handler.hpp"
#include "screens/scene_flow.hpp"
#include "screens/gui_manager_home.hpp"
#include "screens/play_group.hpp"
#include "social/facebook_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix {

namespace {

void BuildHomeScene(engine::World& world) {
    // Loaded as "Main" too; the screens ask for "Home" by name.
    engine::SceneManager::SetActive(kHomeSceneName);
    engine::EventSystem::Install(world);

    engine::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = {0, 0, -10};
    camObj->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0x0c0930);

    // Game-wide managers (they move themselves under the persistent root).
    GameServices services = PlaceLastingManagers(world);
    PlaceModalManagers(world, services);
    BackKeyHandler::Install(world);
    InstallFocusRing(world);

    engine::GameObject* screen = BuildHomeScreen(world);
    if (GUIManager_Home* home = screen ? screen->GetComponentInChildren<GUIManager_Home>(true) : nullptr) {
        home->services = services;
        if (PlayGroup* group = home->playGroup.Get()) group->services = services;
        if (FacebookManager* fb = services.social.Get()) fb->ShowOn(*home);
        home->socialAvatar = [social = services.social] { return social ? social->avatar : nullptr; };
        home->loadSocialAvatar = [social = services.social] {
            if (FacebookManager* fb = social.Get()) fb->StartRoutine(fb->LoadAvatarProcess(std::string()));
        };
    }
}

// Home with one of its pages open (`--scene Stats`, `--scene HowToPlay`).
template <DialogIndex Page>
void BuildHomeWithPage(engine::World& world) {
    BuildHomeScene(world);
    if (auto dialogs = DialogManager::instance()) dialogs->Show(Page);
}

}  // namespace

void RegisterHomeScene() {
    RegisterSettingDialogTemplate();
    RegisterGameOverDialogTemplate();
    RegisterLoadGameDialogTemplate();
    RegisterQuitConfirmDialogTemplate();
    RegisterSocialTemplates();
    RegisterRankingDialogTemplate();
    RegisterStatsDialogTemplate();
    RegisterHowToPlayDialogTemplate();
    RegisterDailyRewardPopupTemplate();
    engine::SceneManager::Register(kHomeSceneName, BuildHomeScene);
    engine::SceneManager::Register("Stats", BuildHomeWithPage<DialogIndex::StatsDialog>);
    engine::SceneManager::Register("HowToPlay", BuildHomeWithPage<DialogIndex::HowToPlayDialog>);
    engine::SceneManager::Alias("Main", kHomeSceneName);
}

}  // namespace marblix
