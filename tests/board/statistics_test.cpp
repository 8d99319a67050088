// Statistics through the game: each settled turn is counted in the turn's own store write (so a
// kill right after it keeps the count), a game counts once when it ends, and a restart shows them.
#include <vector>

#include "board/arcade_timer.hpp"
#include "board/board_fixture.hpp"
#include "data/stored_statistics.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::testing {
namespace {

class StatisticsTest : public BoardTest, public ::testing::WithParamInterface<GameMode> {
protected:
    const char* SceneName() const override { return GetParam() == GameMode::Arcade ? "Arcade" : "Normal"; }
    Statistics Stored() { return LoadStatistics(prefs(), GetParam()); }
    // Four Red balls in row 2 and a fifth at (8, 5): moving it to (4, 2) makes a line of five.
    void LayOutALine() {
        std::vector<Ball> balls;
        for (int x = 0; x < 4; ++x) balls.push_back({x, 2, ItemColor::Red});
        balls.push_back({8, 5, ItemColor::Red});
        balls.push_back({0, 8, ItemColor::Blue});
        Layout(balls);
    }
};

TEST_P(StatisticsTest, ALineIsCountedInTheTurnsOwnWriteAndSurvivesAKillAndARestart) {
    LayOutALine();
    const Statistics before = Stored();
    tw.RunSeconds(3.0);  // time at play before the move
    Tap(8, 5);
    Tap(4, 2);
    // Nothing has been animated yet: what the store holds now is what a kill would leave.
    const Statistics atCommit = Stored();
    EXPECT_EQ(atCommit.linesMade, before.linesMade + 1);
    EXPECT_EQ(atCommit.longestLine, 5);
    EXPECT_EQ(atCommit.coinsEarned, before.coinsEarned + grid().session.collectedGold);
    EXPECT_EQ(atCommit.bestScore, grid().point());
    EXPECT_GE(atCommit.secondsPlayed, before.secondsPlayed + 3) << "the seconds at play before the move";
    EXPECT_EQ(atCommit.gamesPlayed, 0) << "the game goes on";

    tw.Restart();  // the process ends without another write
    EXPECT_EQ(LoadStatistics(engine::PreferenceStore::Shared(), GetParam()), atCommit);
}

TEST_P(StatisticsTest, AnEndedGameCountsOnceWithItsScore) {
    Layout(PatternExcept({{4, 4}, {0, 0}}));
    ForceNextDraw(ItemColor::Purple);
    Move(4, 3, 4, 4, 0.3);  // kept as the game goes on
    grid().session.score = 321;
    Layout(PatternExcept({{4, 4}}));
    grid().session.score = 321;
    ForceNextDraw(ItemColor::Purple);
    Move(4, 3, 4, 4, 1.2);  // the last cell fills: the board is full
    // Normal waits at its last chance (the bomb offer); turning it down opens the game-over dialog.
    if (GetParam() == GameMode::Normal) {
        EXPECT_EQ(Stored().gamesPlayed, 0) << "the last chance is still the game";
        DialogManager::instance()->Show(DialogIndex::GameOver);
        tw.Step(2);
    }
    const Statistics ended = Stored();
    EXPECT_EQ(ended.gamesPlayed, 1);
    ASSERT_EQ(ended.recentScores.size(), 1u);
    EXPECT_EQ(ended.recentScores[0], 321);
    EXPECT_EQ(ended.bestScore, 321);

    // The game-over dialog again (or the Arcade clock's end after a full board) counts nothing more.
    DialogManager::instance()->Show(DialogIndex::GameOver);
    tw.Step(2);
    grid().SaveCurrentGame();
    EXPECT_EQ(Stored(), ended);
}

INSTANTIATE_TEST_SUITE_P(Modes, StatisticsTest, ::testing::Values(GameMode::Normal, GameMode::Arcade),
                         [](const auto& info_) { return std::string(ToString(info_.param)); });

class GuidedGameStatisticsTest : public BoardTest {
protected:
    bool TutorialDone() const override { return false; }
    void SetUp() override {
        GameManager::Place(tw.world()).tutorialAvailable = true;
        BoardTest::SetUp();
    }
};

TEST_F(GuidedGameStatisticsTest, TheGuidedGamesScriptedLineCountsNothing) {
    tw.RunSeconds(kOpening);
    ASSERT_TRUE(grid().isTutorial());
    const TileLocation from = BaseGrid::TUTORIAL_CELLS[0], to = BaseGrid::TUTORIAL_CELLS[1];
    Move(from.xCord, from.yCord, to.xCord, to.yCord);
    EXPECT_GT(grid().point(), 0) << "the scripted line scored";
    EXPECT_FALSE(prefs().HasKey(StatisticsKey(GameMode::Normal)));
}

}  // namespace
}  // namespace marblix::testing
