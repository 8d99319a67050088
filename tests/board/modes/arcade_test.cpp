// The Arcade mode: the countdown and its bar, the time given back for lines, and how the game ends.
#include <string>
#include <vector>

#include "board/arcade_grid.hpp"
#include "board/arcade_timer.hpp"
#include "board/board_fixture.hpp"
#include "platform/core/time.hpp"
#include "platform/widgets/image.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::testing {
namespace {

// Plugs the Arcade scene into the shared board fixture. The timer() helper dereferences the
// singleton, so it may be called only while a loaded scene holds an ArcadeTimer.
class ArcadeTest : public BoardTest {
protected:
    const char* SceneName() const override { return "Arcade"; }
    static ArcadeTimer& timer() { return *ArcadeTimer::instance(); }
    // A timer without a bar gives -1, which no share between 0 and 1 can equal, so a missing bar
    // fails the comparison instead of crashing the test.
    static float fill() { return timer().timerFG ? timer().timerFG->fillAmount : -1.0f; }
};

TEST_F(ArcadeTest, TheSceneRunsAnArcadeBoardUnderItsManagerWithTheCountdownBar) {
    EXPECT_NE(dynamic_cast<ArcadeGrid*>(&grid()), nullptr);
    EXPECT_EQ(GameManager::instance()->mode, GameMode::Arcade);
    EXPECT_TRUE(timer().timerFG) << "the bar is the HUD's countdown fill";
    EXPECT_EQ(timer().timeCap(), 120.0f);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(ArcadeTest, TheBarShowsTheShareOfTimeLeft) {
    // 60 s of the 120 s cap have gone, so the fill is (120 - 60) / 120 = 0.5. currentTime() counts
    // time used, not time left.
    tw.RunSeconds(60.0);
    EXPECT_NEAR(timer().currentTime(), 60.0f, 0.05f);
    EXPECT_NEAR(fill(), 0.5f, 0.001f);
}

TEST_F(ArcadeTest, TheCountdownStandsStillWhileGameTimeIsStopped) {
    tw.RunSeconds(1.0);
    engine::Time::SetTimeScale(0);
    tw.Step();  // a new scale counts from the next frame
    const float elapsed = timer().currentTime();
    const float shown = fill();
    tw.RunSeconds(5.0);
    EXPECT_EQ(timer().currentTime(), elapsed);
    EXPECT_EQ(fill(), shown);
    engine::Time::SetTimeScale(1);
    tw.RunSeconds(1.0);
    // One second is run but only 0.9 s is demanded, because the restored scale also takes effect a
    // frame late.
    EXPECT_GT(timer().currentTime(), elapsed + 0.9f);
}

TEST_F(ArcadeTest, ALineGivesFiveSecondsBackEvenWhenTwoGrownBallsFindIt) {
    // A row of four Orange balls and the fifth moved in; elsewhere two announced Orange balls
    // complete a row of five after the next move without a line.
    std::vector<Ball> balls;
    for (int x = 0; x < 4; ++x) balls.push_back({x, 2, ItemColor::Orange});
    balls.push_back({8, 3, ItemColor::Orange});
    Layout(balls);
    timer().currentTime(30);
    // Taken right after the clock is set, so that the game time spent inside Move can be added to
    // the expected value, whatever the move's length in frames.
    double since = engine::Time::timeAsDouble();
    Move(8, 3, 4, 2, 0.5);
    EXPECT_EQ(ball(0, 2), nullptr) << "the line vanished";
    // The clock counts up, so a gift of 5 s lowers it: 30 plus the time since the reading, minus
    // 5.
    EXPECT_NEAR(timer().currentTime(), 30 + (engine::Time::timeAsDouble() - since) - 5, 0.02);

    // Loading the scene again gives the second case a fresh board and timer.
    tw.LoadScene("Arcade");
    balls.clear();
    // Three Full balls at x 0 to 2 and two Half ones at x 3 and 4 make a row of five only once
    // both have grown. The Green ball's move makes no line itself and so lets them grow.
    for (int x = 0; x < 3; ++x) balls.push_back({x, 6, ItemColor::Purple});
    balls.push_back({3, 6, ItemColor::Purple, ItemState::Half});
    balls.push_back({4, 6, ItemColor::Purple, ItemState::Half});
    balls.push_back({0, 0, ItemColor::Green});
    Layout(balls);
    timer().currentTime(60);
    since = engine::Time::timeAsDouble();
    Move(0, 0, 1, 0, 0.3);
    tw.RunSeconds(BaseGrid::MATCH_WAIT + 0.2);
    EXPECT_EQ(ball(0, 6), nullptr) << "the line through both grown balls vanished";
    // Both grown balls lie on the same line. Counting it once per ball would take off 10 s and
    // give about 50 plus the elapsed time instead of 55.
    EXPECT_NEAR(timer().currentTime(), 60 + (engine::Time::timeAsDouble() - since) - 5, 0.02)
        << "the one line found through both grown balls gives its 5 s once";
}

TEST_F(ArcadeTest, WithoutLinesTheGameEndsWhenTheTimeRunsOut) {
    // Stops half a second short of the 120 s cap to show that nothing ends early; the 0.6 s that
    // follow bring the total to 120.1 s.
    tw.RunSeconds(119.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
    tw.RunSeconds(0.6);
    EXPECT_TRUE(timer().isGameOver());
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
    tw.world().Quit();
    EXPECT_EQ(engine::PreferenceStore::Shared().GetString("SAVE_ARCADE"), "") << "an ended game is not kept";
}

TEST_F(ArcadeTest, AFullBoardShowsTheGameOverDialogAtOnceAndStopsTheClock) {
    Layout(PatternExcept({{4, 4}}));
    ForceNextDraw(ItemColor::Purple);
    engine::Log::ClearCaptured();
    Move(4, 3, 4, 4, 0.1);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver) << "no half-second pause";
    EXPECT_FALSE(engine::Log::Contains("Game Over ---> BombConfirm")) << "no bomb offer in Arcade";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    const float stopped = timer().currentTime();
    // Longer than the whole 120 s countdown, so a clock still running would reach its end here and
    // could open the dialog again.
    tw.RunSeconds(130);
    EXPECT_EQ(timer().currentTime(), stopped);
    EXPECT_EQ(engine::Log::Count("Game Over ---> GameOver"), 1) << "the dialog is not opened a second time";
}

// The Arcade board keeps its shape on screens of another aspect, as the Normal one does.
struct Screen {
    const char* name;
    int width, height;
    float scale;
};
// Builds its own world in the test body instead of using BoardTest, since the screen size changes
// with the parameter.
class ArcadeBoardFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ArcadeBoardFitTest, ScalesTheBoardByTheScreensAspect) {
    testsupport::TestWorld tw(GetParam().width, GetParam().height);
    RegisterContent();
    tw.LoadScene("Arcade");
    BaseGrid* board = GridManager::instance()->GetGrid();
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR(board->transform().localScale.x, GetParam().scale, 0.001f);
    EXPECT_NEAR(board->transform().localScale.y, GetParam().scale, 0.001f);
}

// The design aspect is 720 / 1280 = 0.5625. Tall has 1080 / 2160 = 0.5, so its scale is 0.5 /
// 0.5625 = 0.8889. Wide has 0.75, more than the design, and stays at 1.
INSTANTIATE_TEST_SUITE_P(Screens, ArcadeBoardFitTest,
                         ::testing::Values(Screen{"Tall", 1080, 2160, 0.8889f}, Screen{"Design", 720, 1280, 1.0f},
                                           Screen{"Wide", 1536, 2048, 1.0f}),
                         [](const auto& info_) { return std::string(info_.param.name); });

}  // namespace
}  // namespace marblix::testing
