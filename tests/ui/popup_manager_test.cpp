#include "ui/popup_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.hpp"
#include "platform/core/input.hpp"
#include "platform/core/time.hpp"
#include "platform/backend/headless/null_renderer.hpp"
#include "platform/render/draw_item.hpp"
#include "platform/render/render_system.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/press_probe.hpp"
#include "support/test_world.hpp"
#include "ui/dialog_manager.hpp"
#include "ui_probes.hpp"

using marblix::BasePopup;
using marblix::DialogIndex;
using marblix::DialogManager;
using marblix::PopupIndex;
using marblix::PopupManager;
using testsupport::TestWorld;
using testsupport::WorldPressProbe;
using uitest::Journal;

namespace {

// The canvas orders of a frame's quads, in drawing order.
struct OrderRecorder : engine::NullRenderer {
    // The size is the 720 by 1280 screen that the tap positions in these tests refer to.
    OrderRecorder() : NullRenderer(720, 1280) {}
    std::vector<int> layers;
    void Draw(const engine::DrawItem& item) override {
        // World items are left out, so the list holds only canvas layers, which can be compared
        // with the managers' sorting orders.
        if (item.ui) layers.push_back(item.layer);
    }
};

class FramedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is one static list for the whole test program, so entries from an earlier
        // test have to be removed first.
        Journal().clear();
        engine::EventSystem::Install(tw.world());
        uitest::UseDialogTemplate(DialogIndex::ShopDialog, uitest::FramedDialog("Shop"));
        uitest::UsePopupTemplate(PopupIndex::ShopConfirmPopup, uitest::FramedPopup("Confirm"));
        // Stands behind the UI and counts the presses that get through to the world.
        probe = tw.world().CreateObject("Board")->AddComponent<WorldPressProbe>();
        engine::Log::ClearCaptured();
    }
    TestWorld tw;
    WorldPressProbe* probe = nullptr;
};

}  // namespace

TEST(PopupManagerTemplates, TheShopsConfirmationAndTheInfoPopupAreFoundAndAMissingOneIsLoggedUnderItsOwnName) {
    TestWorld tw;
    marblix::RegisterContent();  // the templates the game itself registers
    PopupManager::Place(tw.world());
    EXPECT_NE(PopupManager::GetPopupPrefabByIndex(PopupIndex::ShopConfirmPopup), nullptr);
    EXPECT_NE(PopupManager::GetPopupPrefabByIndex(PopupIndex::InfoPopup), nullptr);
    // A path that nothing registered.
    PopupManager::instance()->popupDictionary[PopupIndex::BasePopup] = "Popups/NoSuchPopup";
    engine::Log::ClearCaptured();
    PopupManager::instance()->Show(PopupIndex::BasePopup);
    EXPECT_EQ(engine::Log::Count("[PopupManager] Load prefab Prefabs/GUI/Popups/NoSuchPopup"), 1);
    EXPECT_EQ(engine::Log::Count("View prefab not found BasePopup"), 1);
    EXPECT_FALSE(PopupManager::isHavePopup());
}

TEST_F(FramedTest, APopupLiesOverTheDialogAndTakesTheTap) {
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    PopupManager::instance()->Show(PopupIndex::ShopConfirmPopup);
    tw.RunSeconds(0.5);  // both have opened
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    ASSERT_NE(PopupManager::CurrentPopup(), nullptr);

    // Drawn above: every quad of the popup comes after every quad of the dialog.
    OrderRecorder frame;
    engine::RenderSystem().RenderNow(tw.world(), frame);
    auto firstPopup = std::find(frame.layers.begin(), frame.layers.end(), PopupManager::kSortingOrder);
    ASSERT_NE(firstPopup, frame.layers.end());
    EXPECT_NE(std::find(frame.layers.begin(), firstPopup, DialogManager::kSortingOrder), firstPopup);
    EXPECT_EQ(std::find(firstPopup, frame.layers.end(), DialogManager::kSortingOrder), frame.layers.end());
    engine::GameObject* popupOk = PopupManager::CurrentPopup()->gameObject().Find("Panel/Content/Ok");
    engine::GameObject* dialogOk = DialogManager::CurrentDialog()->gameObject().Find("Panel/Content/Ok");
    ASSERT_TRUE(popupOk && dialogOk);
    engine::Vec2 at = testsupport::ScreenCentre(popupOk);
    ASSERT_TRUE(dialogOk->GetComponent<engine::RectTransform>()->ContainsScreenPoint(at));  // they overlap

    tw.TapScreen(at);
    EXPECT_EQ(Journal().back(), "Confirm:ok");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Shop:ok"), 0);
    EXPECT_EQ(probe->presses, 0);

    // Hiding the popup leaves the dialog stack alone.
    PopupManager::Hide();
    tw.Step(2);
    EXPECT_FALSE(PopupManager::isHavePopup());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    EXPECT_EQ(DialogManager::instance()->dialogStack.size(), 1u);
    tw.TapScreen(at);
    EXPECT_EQ(Journal().back(), "Shop:ok");
}

TEST_F(FramedTest, TheBackdropKeepsTapsFromTheBoard) {
    tw.TapScreen({100, 100});
    EXPECT_EQ(probe->presses, 1);  // nothing shown: the board hears it

    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    tw.RunSeconds(0.5);
    for (engine::Vec2 at : {engine::Vec2{100, 100}, engine::Vec2{360, 640}, engine::Vec2{700, 1260}}) tw.TapScreen(at);
    EXPECT_EQ(probe->presses, 1);
}

TEST_F(FramedTest, CloseButtonPlaysCloseWhichHidesTheDialogEvenWhilePaused) {
    engine::Time::SetTimeScale(0);  // a dialog over a paused game
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    tw.RunSeconds(0.5);
    auto* panel = DialogManager::CurrentDialog()->gameObject().Find("Panel");
    EXPECT_NEAR(panel->transform().localScale.x, 1.0f, 1e-3);  // the open animation ran on real time

    tw.TapScreen(testsupport::ScreenCentre(panel->Find("CloseBtn")));
    EXPECT_TRUE(DialogManager::CurrentDialog()->IsClosing());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);  // still animating
    tw.RunSeconds(0.4);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Shop:out"), 1);
}

TEST_F(FramedTest, CloseFollowUpRunsInsteadOfHidingThroughTheManager) {
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    tw.RunSeconds(0.5);
    int followUps = 0;
    DialogManager::CurrentDialog()->PlayClose([&] { ++followUps; });
    DialogManager::CurrentDialog()->PlayClose([&] { ++followUps; });  // a double tap
    tw.RunSeconds(0.5);
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);  // the follow-up decides
}
