#include "screens/back_key_handler.hpp"

#include "board/base_grid.hpp"
#include "board/board_cursor.hpp"
#include "board/grid_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/full_screen_ad.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/widgets/button.hpp"
#include "presentation/gui_manager_main.hpp"
#include "screens/back_key_target.hpp"
#include "screens/quit_confirm_dialog.hpp"
#include "screens/scene_flow.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/global_data.hpp"
#include "ui/input_gate.hpp"
#include "ui/key_map.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

namespace {

// The window's own close button, when its template has the standard one.
bool PressCloseButton(engine::Component* view_) {
    if (!view_) return false;
    engine::GameObject* close = view_->gameObject().Find("Panel/CloseBtn");
    auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
    if (!button || !close->activeInHierarchy()) return false;
    button->Press();
    return true;
}

void CloseTopView(engine::Component* view_) {
    if (auto* target = dynamic_cast<BackKeyTarget*>(view_)) {
        target->OnBackKey();
        return;
    }
    PressCloseButton(view_);
}

void AskToQuit() {
    if (auto dialogs = DialogManager::instance()) dialogs->Show(DialogIndex::QuitConfirm);
}

// A chosen ball is let go before the pause menu opens, as a press beside the board would.
bool DeselectBall() {
    auto grids = GridManager::instance();
    BaseGrid* grid = grids ? grids->GetGrid() : nullptr;
    return grid && grid->Deselect();
}

// The pause menu, as the HUD's settings button opens it: never during the guided game, after the
// opening deal when asked for during it.
void OpenPauseMenu() {
    auto grids = GridManager::instance();
    BaseGrid* grid = grids ? grids->GetGrid() : nullptr;
    if (!grid || grid->isTutorial()) return;
    if (auto hud = GUIManager_Main::instance()) hud->OnSettingBtnClick();
}

}  // namespace

void BackKeyHandler::Install(engine::World& world_) {
    if (world_.FindObjectOfType<BackKeyHandler>(true)) return;
    world_.CreateObject("BackKeyHandler")->AddComponent<BackKeyHandler>();
}

void BackKeyHandler::Awake() { KeepAcrossScenes(*this); }

void BackKeyHandler::Update() {
    if (engine::Input::LeftForeground()) OnLeftForeground();
    if (KeyMap::Pressed(GameAction::Back)) OnBackKey();
}

void BackKeyHandler::OnLeftForeground() {
    if (engine::AdsSdk::showingFullScreen() || InputGate::ScreenBusy() || IsHomeScene()) return;
    if (PopupManager::isHavePopup() || DialogManager::isHaveDialog()) return;
    OpenPauseMenu();
}

void BackKeyHandler::OnBackKey() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // A full-screen advert: the key is its close button, which works once the advert allows it.
    if (const auto ad = engine::AdsSdk::showingFullScreen()) {
        ad->PlayerClose();
        return;
    }
    // The social sign-in sheet covers everything: the key is its Cancel.
    if (engine::SocialSdk::AnswerSignIn(false)) return;
    // A fade owns the screen.
    if (InputGate::ScreenBusy()) return;

    if (PopupManager::isHavePopup()) {
        CloseTopView(PopupManager::CurrentPopup());
        return;
    }
    if (DialogManager::isHaveDialog()) {
        CloseTopView(DialogManager::CurrentDialog());
        return;
    }
    if (IsHomeScene())
        AskToQuit();
    else if (BoardCursor* cursor = BoardCursor::Current(); cursor && cursor->Cancel())
        return;  // a board tool (an item picked by key) was put away
    else if (!DeselectBall())
        OpenPauseMenu();
}

}  // namespace marblix
