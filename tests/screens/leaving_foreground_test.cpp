// A game that stops being seen (a hidden page, a locked phone, another app, a minimised window)
// pauses as the pause menu does; nothing else changes.
#include <utility>

#include "board/arcade_timer.hpp"
#include "platform/core/input.hpp"
#include "screens/back_key_handler.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class LeavingForegroundTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
        BackKeyHandler::Install(tw.world());
    }
    void LeaveForeground() {
        bool once = true;  // as the host reports it, for one frame
        tw.inputFeed = [&once](engine::InputState& in) {
            if (std::exchange(once, false)) in.LeftForeground();
        };
        tw.RunSeconds(0.5);
        tw.inputFeed = nullptr;
    }
};

TEST_F(LeavingForegroundTest, ArcadeOpensThePauseMenuAndItsClockStandsStill) {
    OpenPlay("Arcade");
    tw.RunSeconds(2.0);
    ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    LeaveForeground();
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    const float elapsed = ArcadeTimer::instance()->currentTime();
    tw.RunSeconds(5.0);
    EXPECT_EQ(ArcadeTimer::instance()->currentTime(), elapsed);
    // Back again: the menu is still up and one more hide leaves it so.
    LeaveForeground();
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    Tap(DialogPart("ResumeBtn"));
    tw.RunSeconds(1.0);
    EXPECT_GT(ArcadeTimer::instance()->currentTime(), elapsed + 0.4f);
}

TEST_F(LeavingForegroundTest, AnOpenDialogStaysTheOneOnScreen) {
    OpenPlay("Normal");
    tw.RunSeconds(2.0);
    DialogManager::instance()->Show(DialogIndex::ShopDialog);
    tw.RunSeconds(0.5);
    LeaveForeground();
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
}

TEST_F(LeavingForegroundTest, HomeOpensNothing) {
    OpenHome();
    LeaveForeground();
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_FALSE(PopupManager::isHavePopup());
}

}  // namespace
}  // namespace marblix::screentest
