#pragma once
// The Home and play scenes in the test world, with the player's gestures on their widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/game_manager.hpp"
#include "content/content.hpp"
#include "data/stored_daily_reward.hpp"
#include "platform/sys/local_day.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "screens/play_group.hpp"
#include "social/ads_manager.hpp"
#include "support/test_world.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::screentest {

// A screen size and the scale a screen is expected to take on it.
struct FitCase {
    int width, height;
    float scale;
};

// The game's art, templates and scenes, registered once per run.
inline void EnsureContent() {
    static bool registered = false;
    if (registered) return;
    RegisterContent();
    // Arcade games start from the carousel too; a bare scene stands in where none exists.
    if (!engine::SceneManager::Exists("Arcade")) engine::SceneManager::Register("Arcade", [](engine::World&) {});
    registered = true;
}

// The game service and the social graph at `url`, and the signed-out social account `id` that the
// sign-in sheet offers, for the life of the object.
struct SocialSettings {
    SocialSettings(const std::string& url, const std::string& id)
        : serviceUrl("service.base_url", url), graph("social.graph_url", url), userId("social.user_id", id) {}
    testsupport::ScopedSetting serviceUrl;
    testsupport::ScopedSetting graph;
    testsupport::ScopedSetting userId;
    testsupport::ScopedSetting userName{"social.user_name", "Alex Rivera"};
    testsupport::ScopedSetting signedIn{"social.signed_in", "false"};
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureContent();
        engine::Time::SetTimeScale(1);
        DailyRewardPaid();  // unless a test is about it, no reward comes between its turns and Home
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    engine::PreferenceStore& prefs() { return engine::PreferenceStore::Shared(); }
    void TutorialDone() { prefs().SetInt("TUTORIAL", 0); }
    // Today's reward already paid: the coins a test counts are its turns' alone.
    void DailyRewardPaid() {
        prefs().SetString(kDailyRewardKey,
                          WriteDailyReward({.lastDay = engine::LocalCalendarDay() + 1000, .streak = 1}));
    }

    // A play scene opened directly, with what the Home scene would have left running.
    void OpenPlay(const std::string& scene) {
        tw.LoadScene(scene);
        engine::EventSystem::Install(tw.world());
        AdsManager::Place(tw.world());
    }
    void OpenHome() {
        tw.LoadScene("Home");
        tw.Step(2);
    }
    PlayGroup& group() { return *tw.world().FindObjectOfType<PlayGroup>(); }

    // Whole screen pixels, so the steps of a drag add up exactly.
    static engine::Vec2 Centre(engine::GameObject* obj) {
        engine::Rect r = obj->GetComponent<engine::RectTransform>()->ScreenRect();
        return {std::round(r.x + r.w / 2), std::round(r.y + r.h / 2)};
    }
    engine::Vec2 CardCentre(int index) { return Centre(&group().buttons[index]->gameObject()); }
    void Tap(engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        tw.TapScreen(Centre(obj));
    }
    // A named widget of the current dialog.
    engine::GameObject* DialogPart(const std::string& name) {
        BaseDialog* d = DialogManager::CurrentDialog();
        return d ? FindDeep(&d->gameObject(), name) : nullptr;
    }
    // A named widget of the current popup (drawn above the dialogs).
    engine::GameObject* PopupPart(const std::string& name) {
        BasePopup* p = PopupManager::CurrentPopup();
        return p ? FindDeep(&p->gameObject(), name) : nullptr;
    }
    // A named object anywhere in the loaded scenes (kept-across-scenes ones too).
    engine::GameObject* FindAnywhere(const std::string& name) {
        for (const auto& r : tw.world().roots())
            if (!r->IsDestroyed())
                if (engine::GameObject* found = r->name == name ? r.get() : FindDeep(r.get(), name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindDeep(engine::GameObject* root, const std::string& name) {
        for (const auto& c : root->children()) {
            if (c->IsDestroyed()) continue;
            if (c->name == name) return c.get();
            if (engine::GameObject* found = FindDeep(c.get(), name)) return found;
        }
        return nullptr;
    }

    // The finger goes down at `from` and moves by dx in whole-pixel steps, staying down.
    void PressAndMove(engine::Vec2 from, int dx, int step = 10) {
        tw.PressAt(from);
        const int dir = dx < 0 ? -1 : 1;
        for (int moved = 0; moved != dx;) {
            moved += dir * std::min(step, std::abs(dx - moved));
            tw.world().input().PointerMoved({from.x + static_cast<float>(moved), from.y});
            tw.Step();
        }
    }
    void Release(engine::Vec2 at) { tw.ReleaseAt(at); }

    // The player closes the interstitial that a leaving button asked for, when one came up.
    void CloseAdvertIfShown() {
        tw.Step(2);
        if (!testsupport::AdvertCard(tw.world())) return;
        tw.RunSeconds(2.1);  // an interstitial can be closed after two seconds
        EXPECT_TRUE(testsupport::TapAdvertClose(tw));
    }

    testsupport::TestWorld tw;
    testsupport::AdsSettingsReset ads;
};

}  // namespace marblix::screentest
