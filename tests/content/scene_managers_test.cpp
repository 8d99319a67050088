// Each game scene places the managers it needs while it is built: opened first, it has them all;
// opened after another, it finds the lasting ones and brings only its own dialog and popup layers.
#include "content/scenes/scene_managers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "board/tutorial_caption.hpp"
#include "board/undo_button_look.hpp"
#include "presentation/mute_switches.hpp"
#include "presentation/setting_board.hpp"
#include "content/content.hpp"
#include "items/base_shop_item.hpp"
#include "presentation/gui_manager_main.hpp"
#include "screens/gui_manager_home.hpp"
#include "screens/play_group.hpp"
#include "data/data_manager.hpp"
#include "platform/core/input.hpp"
#include "screens/back_key_handler.hpp"
#include "presentation/audio_manager.hpp"
#include "service/network_api_manager.hpp"
#include "social/ads_manager.hpp"
#include "social/facebook_manager.hpp"
#include "support/test_world.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/game_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/transition_view.hpp"
#include "ui/ui_probes.hpp"

namespace marblix {
namespace {

using testsupport::TestWorld;
using uitest::CountLive;

// Live managers of every type a game scene relies on: one each, or the name of the first that is not.
std::string MissingOrDoubled(engine::World& w, bool withModals) {
    const std::pair<const char*, int> counts[] = {
        {"GameManager", CountLive<GameManager>(w)},
        {"DataManager", CountLive<DataManager>(w)},
        {"NetworkApiManager", CountLive<NetworkApiManager>(w)},
        {"AudioManager", CountLive<AudioManager>(w)},
        {"AdsManager", CountLive<AdsManager>(w)},
        {"FacebookManager", CountLive<FacebookManager>(w)},
        {"TransitionView", CountLive<TransitionView>(w)},
        {"DialogManager", withModals ? CountLive<DialogManager>(w) : 1},
        {"PopupManager", withModals ? CountLive<PopupManager>(w) : 1},
    };
    for (const auto& [name, n] : counts)
        if (n != 1) return std::string(name) + " x" + std::to_string(n);
    return {};
}

TEST(SceneManagers, AGameSceneOpenedFirstHasEveryManagerItTalksTo) {
    RegisterContent();
    for (const char* scene : {"Home", "Normal", "Arcade", "Tutorial_Items"}) {
        TestWorld tw;
        tw.LoadScene(scene);
        tw.Step(2);
        const bool modals = std::string(scene) != "Tutorial_Items";  // the demo opens no dialog
        EXPECT_EQ(MissingOrDoubled(tw.world(), modals), "") << scene;
        EXPECT_EQ(tw.CountObjects("[@GameManager]"), 1) << scene << ": placed under its own name";
    }
}

TEST(SceneManagers, LaterScenesFindTheLastingOnesAndBringTheirOwnLayers) {
    RegisterContent();
    TestWorld tw;
    tw.LoadScene("Home");
    tw.Step(2);
    const engine::Handle<DataManager> record(DataManager::instance());
    const engine::Handle<DialogManager> homeDialogs(DialogManager::instance());
    for (const char* scene : {"Normal", "Home", "Arcade"}) {
        tw.LoadScene(scene);
        tw.Step(2);
        EXPECT_EQ(MissingOrDoubled(tw.world(), true), "") << scene;
        EXPECT_EQ(DataManager::instance(), record.Get()) << scene << ": one player record for the run";
    }
    EXPECT_EQ(homeDialogs.Get(), nullptr) << "the dialog layer went with its scene";
}

// Which service of the context differs from the scene's live manager, or "".
std::string WrongService(const GameServices& s) {
    const std::pair<const char*, bool> same[] = {
        {"game", s.game.Get() == GameManager::instance()},
        {"record", s.record.Get() == DataManager::instance()},
        {"client", s.client.Get() == NetworkApiManager::instance()},
        {"adverts", s.adverts.Get() == AdsManager::instance()},
        {"social", s.social.Get() == FacebookManager::instance()},
        {"audio", s.audio.Get() == AudioManager::instance()},
        {"dialogs", s.dialogs.Get() == DialogManager::instance()},
        {"popups", s.popups.Get() == PopupManager::instance()},
    };
    for (const auto& [name, ok] : same)
        if (!ok) return name;
    return GameManager::instance() && DataManager::instance() ? "" : "no managers at all";
}

// Which of the play scene's own parts the context of a view shown over the board misses, or "".
std::string WrongPlayPart(const GameServices& s, const GUIManager_Main* hud) {
    if (!s.grids || s.grids.Get() != GridManager::instance()) return "grids";
    if (!s.hud || s.hud.Get() != hud) return "hud";
    return "";
}

TEST(SceneManagers, ThePlaySceneHandsOneContextToItsBoardHudItemsAndViews) {
    RegisterContent();
    for (const char* scene : {"Normal", "Arcade"}) {
        TestWorld tw;
        tw.LoadScene(scene);
        tw.Step(2);
        BaseGrid* board = BaseGrid::Live();
        ASSERT_NE(board, nullptr) << scene;
        EXPECT_EQ(WrongService(board->services), "") << scene << ": the board";
        GUIManager_Main* hud = tw.world().FindObjectOfType<GUIManager_Main>();
        ASSERT_NE(hud, nullptr) << scene;
        EXPECT_EQ(WrongService(hud->services), "") << scene << ": the HUD";
        for (const char* button : {"UndoBtn", "HammerBtn", "BombBtn", "TNTBtn"}) {
            engine::GameObject* o = hud->gameObject().Find(std::string("BottomBar/") + button);
            ASSERT_NE(o, nullptr) << button;
            EXPECT_EQ(WrongService(o->GetComponent<BaseShopItem>()->services), "") << scene << ": " << button;
        }
        DialogManager::instance()->Show(DialogIndex::ShopDialog);
        ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
        EXPECT_EQ(WrongService(DialogManager::CurrentDialog()->services), "") << scene << ": a dialog";
        EXPECT_EQ(WrongPlayPart(DialogManager::CurrentDialog()->services, hud), "") << scene << ": a dialog";
        PopupManager::instance()->Show(PopupIndex::InfoPopup);
        ASSERT_NE(PopupManager::CurrentPopup(), nullptr);
        EXPECT_EQ(WrongService(PopupManager::CurrentPopup()->services), "") << scene << ": a popup";
        EXPECT_EQ(WrongPlayPart(PopupManager::CurrentPopup()->services, hud), "") << scene << ": a popup";
        // The HUD's own parts that follow the board and the sound hold the scene's managers.
        const auto* undoLook = hud->gameObject().GetComponentInChildren<UndoButtonLook>(true);
        ASSERT_NE(undoLook, nullptr) << scene;
        EXPECT_EQ(undoLook->grids.Get(), GridManager::instance().OrNull()) << scene << ": the undo button's look";
        const auto* caption = hud->gameObject().GetComponentInChildren<TutorialCaption>(true);
        ASSERT_NE(caption, nullptr) << scene;
        EXPECT_EQ(caption->grids.Get(), GridManager::instance().OrNull()) << scene << ": the guided game's caption";
        const auto* switches = hud->gameObject().GetComponentInChildren<MuteSwitches>(true);
        const auto* soundBoard = hud->gameObject().GetComponentInChildren<SettingBoard>(true);
        ASSERT_TRUE(switches && soundBoard) << scene;
        EXPECT_EQ(switches->audio.Get(), AudioManager::instance().OrNull()) << scene << ": the sound switches";
        EXPECT_EQ(soundBoard->audio.Get(), AudioManager::instance().OrNull()) << scene << ": the sound board";
    }
}

TEST(SceneManagers, HomeHandsTheContextToItsViews) {
    RegisterContent();
    TestWorld tw;
    tw.LoadScene("Home");
    tw.Step(2);
    auto home = GUIManager_Home::instance();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(WrongService(home->services), "") << "Home";
    ASSERT_NE(home->playGroup.Get(), nullptr);
    EXPECT_EQ(WrongService(home->playGroup->services), "") << "the mode carousel";
    DialogManager::instance()->Show(DialogIndex::SettingDialog);
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(WrongService(DialogManager::CurrentDialog()->services), "") << "a dialog";
}

TEST(SceneManagers, TheBackKeyInASceneWithoutABoardOrDialogsMakesNoManager) {
    RegisterContent();
    TestWorld tw;
    BackKeyHandler::Install(tw.world());
    tw.LoadScene("Gallery");  // a proof sheet: no board, no dialogs, only its sound
    tw.Step(2);
    tw.PressKey(engine::Key::Escape);
    tw.Step(2);
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_EQ(DialogManager::instance(), nullptr);
    EXPECT_EQ(CountLive<DialogManager>(tw.world()), 0);
}

}  // namespace
}  // namespace marblix
