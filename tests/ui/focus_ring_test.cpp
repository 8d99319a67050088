// The dialogs' focus ring over the pause menu: reading order, wrapping, when it shows and hides.
#include <string>
#include <vector>

#include "platform/widgets/selectable.hpp"
#include "screens/screens_fixture.hpp"
#include "support/key_player.hpp"
#include "ui/focus_ring.hpp"

namespace marblix::screentest {
namespace {

using engine::Key;
using testsupport::Focused;

class FocusRingTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
        OpenPlay("Normal");
        tw.RunSeconds(2.0);
    }
    // Opened as the HUD's settings button does, by the pointer.
    void OpenByPointer() {
        tw.TapScreen({5, 5});
        DialogManager::instance()->Show(DialogIndex::SettingDialog);
        tw.RunSeconds(0.4);
    }
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (engine::Selectable* s : FocusRing::Targets(FocusRing::Scope())) names.push_back(s->gameObject().name);
        return names;
    }
};

TEST_F(FocusRingTest, ButtonsAreVisitedInReadingOrderAndTheRingWrapsRound) {
    OpenByPointer();
    EXPECT_EQ(Order(), (std::vector<std::string>{"HowToPlayBtn", "CloseBtn", "MusicBtn", "SoundBtn", "SymbolsBtn",
                                                 "HintsBtn", "ResumeBtn", "ReplayBtn", "HomeBtn"}));
    tw.PressKey(Key::Tab);  // shows the ring on the default
    ASSERT_EQ(Focused(), "ResumeBtn");
    for (const char* expected : {"ReplayBtn", "HomeBtn", "HowToPlayBtn", "CloseBtn", "MusicBtn"}) {
        tw.PressKey(Key::Tab);
        EXPECT_EQ(Focused(), expected);
    }
    tw.PressKey(Key::Left);
    tw.PressKey(Key::Up);
    tw.PressChord(Key::RightShift, Key::Tab);
    EXPECT_EQ(Focused(), "HomeBtn") << "three steps back from Music, round the end";
}

TEST_F(FocusRingTest, OpenedByThePointerTheFirstKeyOnlyShowsTheRingAndATapHidesIt) {
    OpenByPointer();
    EXPECT_EQ(Focused(), "") << "no ring for a pointer player";
    // Return would press ResumeBtn if the ring were already showing. Here it is used up by making
    // the ring appear, so the dialog has to be still open afterwards.
    tw.PressKey(Key::Return);
    EXPECT_EQ(Focused(), "ResumeBtn");
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog) << "the first key pressed nothing";

    engine::GameObject* ring = FocusRing::Current()->gameObject().Find(FocusRing::RING_PATH);
    ASSERT_TRUE(ring && ring->activeSelf());
    const engine::Rect r = ring->GetComponent<engine::RectTransform>()->CanvasRect();
    const engine::Rect b = DialogPart("ResumeBtn")->GetComponent<engine::RectTransform>()->CanvasRect();
    // Centres are compared because the two rectangles differ in size: the ring is wider by PADDING
    // on the left and again on the right.
    EXPECT_NEAR(r.x + r.w / 2, b.x + b.w / 2, 0.5f) << "the ring sits round the button";
    EXPECT_NEAR(r.w, b.w + 2 * FocusRing::PADDING, 0.5f);

    tw.TapScreen({5, 5});  // on the backdrop
    EXPECT_EQ(Focused(), "");
    // The same pointer is read again here, so hiding has to deactivate the ring object and not
    // destroy it.
    EXPECT_FALSE(ring->activeSelf());
}

TEST_F(FocusRingTest, ConfirmPressesTheFocusedSwitch) {
    OpenByPointer();
    // The starting value is read, not assumed, so the check is only that Space flips it.
    const int muted = prefs().GetInt("SOUND_MUTED", 0);
    tw.PressKey(Key::Tab);
    ASSERT_TRUE(testsupport::FocusOn(tw, "SoundBtn"));
    tw.PressKey(Key::Space);
    EXPECT_NE(prefs().GetInt("SOUND_MUTED", 0), muted);
}

}  // namespace
}  // namespace marblix::screentest

namespace marblix::screentest {
namespace {

using testsupport::Focused;

class HomeFocusTest : public ScreensTest {};

TEST_F(HomeFocusTest, TabReachesTheShopOnHomeAndAnArrowGivesEnterBackToTheCarousel) {
    TutorialDone();
    OpenHome();
    EXPECT_EQ(Focused(), "");
    ASSERT_TRUE(testsupport::FocusOn(tw, "ShopBtn"));
    tw.PressKey(engine::Key::Return);
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    // Return has two possible takers on Home, the ring and the carousel. Opening the shop must not
    // also start play.
    EXPECT_FALSE(group().playBtnClicked) << "Enter was the ring's, not the carousel's";
    EXPECT_NE(Focused(), "") << "opened from the keys, the shop shows its ring at once";

    // Closed again, the ring leaves the Home screen's buttons until Tab; an arrow turns the carousel
    // and hands Enter back to it.
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.6);
    ASSERT_FALSE(DialogManager::isHaveDialog());
    ASSERT_TRUE(testsupport::FocusOn(tw, "InfoBtn"));
    // Unlike in the pause dialog, an arrow on Home does not move the ring to a neighbour but hides
    // it.
    tw.PressKey(engine::Key::Right);
    EXPECT_EQ(Focused(), "");
    tw.RunSeconds(1.0);
    tw.PressKey(engine::Key::Return);
    tw.RunSeconds(0.2);
    EXPECT_TRUE(group().playBtnClicked);
}

}  // namespace
}  // namespace marblix::screentest
