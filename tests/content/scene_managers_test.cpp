// Each game scene places the managers it needs while it is built: opened first, it has them all;
// opened after another, it finds the lasting ones and brings only its own dialog and popup layers.
#include "content/scenes/scene_managers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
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
