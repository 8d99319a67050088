// The guided first game and the Arcade clock: a line of text for every step, a clock that waits
// for the guided game, and a countdown that reads in seconds.
#include <string>

#include "board/arcade_timer.hpp"
#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "board/grid_manager.hpp"
#include "platform/widgets/text.hpp"
#include "board/countdown_label.hpp"
#include "board/tutorial_caption.hpp"
#include "screens/screens_fixture.hpp"

namespace marblix::screentest {
namespace {

// Plays the Normal and Arcade scenes by taps and simulated seconds, then compares the text on
// screen with the board and timer state behind it. A test that skips TutorialDone before OpenPlay
// lands in the guided game; one that calls it gets ordinary play. The helpers look the caption and
// countdown up in the world on each call and dereference the result, so a scene must be open
// first.
class GuidedGameTest : public ScreensTest {
protected:
    static BaseGrid& grid() { return *GridManager::instance()->GetGrid(); }
    void TapCell(TileLocation at) { tw.TapWorld(BaseGrid::GetTile(at)->transform().position()); }
    TutorialCaption& caption() { return *tw.world().FindObjectOfType<TutorialCaption>(); }
    // A missing label, a hidden one and an empty text all read as "".
    std::string CaptionText() {
        engine::Text* t = caption().label.Get();
        return t && t->gameObject().activeInHierarchy() ? t->text : "";
    }
    CountdownLabel& countdown() { return *tw.world().FindObjectOfType<CountdownLabel>(); }
    std::string Seconds() { return countdown().seconds->text; }
};

TEST_F(GuidedGameTest, EveryStepSaysWhatToDoAndTheLineGoesWithTheGuidedGame) {
    OpenPlay("Normal");
    tw.RunSeconds(1.0);
    ASSERT_TRUE(grid().isTutorial());
    // The same index picks the line and the cell; the line is read before the tap, because the tap
    // moves the guide on.
    for (int step = 0; step < BaseGrid::TUTORIAL_LAST_STEP; ++step) {
        EXPECT_EQ(CaptionText(), std::string(TutorialCaption::kLines[static_cast<std::size_t>(step)])) << step;
        TapCell(BaseGrid::TUTORIAL_CELLS[static_cast<std::size_t>(step)]);
        tw.RunSeconds(step % 2 ? 2.5 : 0.2);  // a move runs, its line vanishes
    }
    EXPECT_FALSE(grid().isTutorial());
    EXPECT_EQ(CaptionText(), "");
}

TEST_F(GuidedGameTest, TheArcadeClockWaitsForTheGuidedGame) {
    OpenPlay("Arcade");
    tw.RunSeconds(20);
    ASSERT_TRUE(grid().isTutorial());
    EXPECT_FLOAT_EQ(ArcadeTimer::instance()->remainingTime(), GameConfig::ARCADE_TIME_CAP);
    EXPECT_EQ(Seconds(), "120");
}

TEST_F(GuidedGameTest, TheArcadeClockStandsWhileADialogCoversTheBoard) {
    TutorialDone();
    OpenPlay("Arcade");
    tw.RunSeconds(2.0);
    const float before = ArcadeTimer::instance()->remainingTime();
    DialogManager::instance()->Show(DialogIndex::ShopDialog);  // as the shop button of a refusal opens it
    tw.RunSeconds(10);
    EXPECT_FLOAT_EQ(ArcadeTimer::instance()->remainingTime(), before);
}

TEST_F(GuidedGameTest, TheCountdownShowsTheSecondsLeftRedAtTheEndAndEveryBonusRises) {
    TutorialDone();
    OpenPlay("Arcade");
    tw.RunSeconds(2.0);
    auto timer = ArcadeTimer::instance();
    ASSERT_LT(timer->remainingTime(), GameConfig::ARCADE_TIME_CAP);
    EXPECT_EQ(Seconds(), std::to_string(static_cast<int>(std::ceil(timer->remainingTime()))));
    EXPECT_FALSE(countdown().warning());

    timer->currentTime(GameConfig::ARCADE_TIME_CAP - 9.5f);
    tw.Step();
    EXPECT_EQ(Seconds(), "10");
    EXPECT_TRUE(countdown().warning());
    const engine::Color red = countdown().seconds->color;
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.5f);

    grid().session.elapsedTime -= GameConfig::ARCADE_TIME_BONUS;  // a line gives time back
    tw.Step();
    ASSERT_EQ(tw.CountObjects("TimeBonus"), 1);
    engine::GameObject* bonus = countdown().gameObject().Find("TimeBonus");
    EXPECT_EQ(bonus->GetComponent<engine::Text>()->text, "+5 s");
    EXPECT_FALSE(countdown().warning()) << "fifteen seconds left";
    tw.RunSeconds(CountdownLabel::kRiseSeconds + 0.2);
    EXPECT_EQ(tw.CountObjects("TimeBonus"), 0);
}

}  // namespace
}  // namespace marblix::screentest
