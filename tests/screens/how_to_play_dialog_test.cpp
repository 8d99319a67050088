// How to play: from Home's INFO and its own scene, pages turned by NEXT and by swipes, the
// demonstration after the last page; from the pause menu's "?", over the board with game time
// stopped, closing back to the pause menu.
#include <string>

#include "platform/core/time.hpp"
#include "platform/widgets/text.hpp"
#include "screens/how_to_play_dialog.hpp"
#include "screens/screens_fixture.hpp"
#include "screens/setting_dialog.hpp"

namespace marblix::screentest {
namespace {

class HowToPlayTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
    }
    HowToPlayDialog* Shown() { return dynamic_cast<HowToPlayDialog*>(DialogManager::CurrentDialog()); }
    static bool PageShown(HowToPlayDialog& d_, int page_) {
        return d_.pages[static_cast<std::size_t>(page_)]->activeSelf();
    }
    void Swipe(float dx_) {
        const engine::Vec2 at = Centre(DialogPart("Panel"));
        tw.Drag(at, {at.x + dx_, at.y});
        tw.Step(2);
    }
};

TEST_F(HowToPlayTest, InfoOpensThePagesWhichTurnByNextAndBySwipesAndEndWithTheDemonstration) {
    OpenHome();
    Tap(FindAnywhere("InfoBtn"));
    tw.RunSeconds(0.5);
    Tap(PopupPart("HowToPlayBtn"));
    tw.RunSeconds(0.8);
    HowToPlayDialog* rules = Shown();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->pages.size(), 3u);
    EXPECT_TRUE(PageShown(*rules, 0));
    EXPECT_FALSE(PageShown(*rules, 1));
    EXPECT_TRUE(rules->skipBtn->activeSelf());
    EXPECT_FALSE(rules->demoBtn->activeSelf());

    Tap(DialogPart("NextBtn"));
    EXPECT_EQ(rules->page, 1);
    EXPECT_TRUE(PageShown(*rules, 1));
    Swipe(-200);
    EXPECT_EQ(rules->page, 2) << "a swipe to the left turns on";
    Swipe(200);
    EXPECT_EQ(rules->page, 1) << "a swipe to the right turns back";
    Swipe(-200);
    ASSERT_EQ(rules->page, 2);
    EXPECT_EQ(rules->nextLabel->text, "GOT IT");
    EXPECT_FALSE(rules->skipBtn->activeSelf());
    ASSERT_TRUE(rules->demoBtn->activeSelf()) << "from Home the demonstration follows";

    Tap(DialogPart("DemoBtn"));
    tw.RunSeconds(3.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Tutorial_Items");
}

TEST_F(HowToPlayTest, TheSceneOpensThePagesAndSkipClosesThem) {
    tw.LoadScene("HowToPlay");
    tw.RunSeconds(0.8);
    ASSERT_NE(Shown(), nullptr);
    Tap(DialogPart("SkipBtn"));
    tw.RunSeconds(0.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(HowToPlayTest, ThePauseMenusQuestionMarkShowsThePagesOverTheBoardWithTheClockStopped) {
    OpenPlay("Arcade");
    tw.RunSeconds(2.0);
    DialogManager::instance()->Show(DialogIndex::SettingDialog);
    tw.RunSeconds(0.8);
    ASSERT_NE(dynamic_cast<SettingDialog*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause menu stops game time";
    Tap(DialogPart("HowToPlayBtn"));
    tw.RunSeconds(0.8);
    HowToPlayDialog* rules = Shown();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the clock stands still while the player reads";
    Tap(DialogPart("NextBtn"));
    Tap(DialogPart("NextBtn"));
    EXPECT_FALSE(rules->demoBtn->activeSelf()) << "over a board the pages only close";
    Tap(DialogPart("NextBtn"));  // GOT IT
    tw.RunSeconds(0.8);
    EXPECT_NE(dynamic_cast<SettingDialog*>(DialogManager::CurrentDialog()), nullptr) << "back to the pause menu";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace marblix::screentest
