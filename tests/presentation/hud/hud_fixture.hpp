#pragma once
// The play screen's HUD on its own in the test world: a main camera, the managers it talks to (the
// player's record, sound, adverts, the dialog layer), and the HUD built from its template.
#include <gtest/gtest.h>

#include <string>

#include "ui/game_manager.hpp"
#include "board/base_grid.hpp"
#include "content/content.hpp"
#include "content/templates/play_hud_template.hpp"
#include "content/templates/setting_dialog_template.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "social/ads_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "support/test_world.hpp"

namespace marblix::hudtest {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            RegisterContent();
            RegisterSettingDialogTemplate();
            registered = true;
        }
        engine::Time::SetTimeScale(1);
        tutorialWas_ = GameManager::Place(tw.world()).tutorialAvailable;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        GameManager::Place(tw.world()).tutorialAvailable = tutorialWas_;
    }

    // For tests that set the record by hand: the refused answer of a service call would reload it
    // from the store, in whichever frame that answer happens to arrive.
    void WithoutService() { tw.SetOffline(true); }

    DataManager& data() { return DataManager::Place(tw.world()); }
    PlayerData& record() { return *data().playerData; }
    LocalPlayerData& local() { return data().localData; }
    engine::PreferenceStore& prefs() { return engine::PreferenceStore::Shared(); }

    // The camera the play scenes use, then the HUD; one frame lets it start.
    GUIManager_Main* Build(PlayHudOptions options = {}) {
        engine::GameObject* cam = tw.world().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>();
        // The managers it talks to, handed to it as the play scene does.
        options.services.game.Reset(&GameManager::Place(tw.world()));
        options.services.record.Reset(&data());                             // the record it shows
        options.services.audio.Reset(&AudioManager::Place(tw.world()));     // the play music starts with it
        options.services.adverts.Reset(&AdsManager::Place(tw.world()));     // and the banner
        options.services.dialogs.Reset(&DialogManager::Place(tw.world()));  // the pause menu's layer
        hud = BuildPlayHud(tw.world(), options);
        tw.Step(1);
        return hud;
    }

    std::string ShownCoins() const { return hud->coinBoard ? hud->coinBoard->text : std::string(); }

    engine::GameObject* Part(const std::string& path) const { return hud->gameObject().Find(path); }

    static engine::Vec2 Centre(engine::GameObject* obj) { return testsupport::ScreenCentre(obj); }
    void Tap(engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        tw.TapScreen(Centre(obj));
    }

    testsupport::TestWorld tw;
    GUIManager_Main* hud = nullptr;

private:
    bool tutorialWas_ = true;
};

}  // namespace marblix::hudtest
