// The first game: the preset board, the pointing hand and the three scripted moves, in whichever
// mode the player starts with.
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/how_to_play_dialog.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::testing {
namespace {

// Runs each tutorial test once per mode. The parameter picks the scene, and OtherScene() names the
// one that the player did not start with.
class BoardTutorialTest : public BoardTest, public ::testing::WithParamInterface<GameMode> {
protected:
    const char* SceneName() const override { return GetParam() == GameMode::Arcade ? "Arcade" : "Normal"; }
    bool TutorialDone() const override { return false; }
    // The flag is set before the base SetUp, so that it already holds when the base class prepares
    // the game.
    void SetUp() override {
        GameManager::Place(tw.world()).tutorialAvailable = true;  // other suites may have switched it off
        BoardTest::SetUp();
    }
    static const char* OtherScene() { return GetParam() == GameMode::Arcade ? "Normal" : "Arcade"; }

    // Collects the cells row by row from y = 0, x rising within a row. Tests compare the result
    // with literal vectors, so this order is part of the contract.
    std::vector<std::pair<int, int>> SelectableCells() {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (tile(x, y).isSelectable) out.emplace_back(x, y);
        return out;
    }
    engine::GameObject* hand() { return grid().hand.Get(); }
    // Compares only x and y, so the hand may lie at another depth than the cell. A failed ASSERT
    // leaves just this helper; the calling test carries on.
    void ExpectHandAt(int x, int y) {
        ASSERT_NE(hand(), nullptr);
        EXPECT_TRUE(hand()->activeSelf());
        const engine::Vec3 at = hand()->transform().position(), cell = tile(x, y).transform().position();
        EXPECT_NEAR(at.x, cell.x, 1e-4);
        EXPECT_NEAR(at.y, cell.y, 1e-4);
    }
    // A tutorial move: select, send, wait until the line has vanished.
    void Step(int fx, int fy, int tx, int ty) {
        // Each tap advances the script by one step: the first selects the ball, the second sends
        // it. Three moves therefore end at step 6.
        Tap(fx, fy);
        Tap(tx, ty);
        tw.RunSeconds(1.0);
    }
    // Ball presence alone is tested, so a Half ball also makes a cell count as occupied.
    static bool Empty(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [x, y] : cells)
            if (ball(x, y)) return false;
        return true;
    }
};

TEST_P(BoardTutorialTest, TheFirstGameShowsThePresetBoardAndOnlyTheBlueBallAnswers) {
    tw.Step(2);
    EXPECT_TRUE(grid().isTutorial());
    // Full and Half balls are added up because the preset holds both; (7, 3), checked below, is
    // one of the Half ones.
    EXPECT_EQ(CountBalls(ItemState::Full) + CountBalls(ItemState::Half), 22);
    ASSERT_NE(ball(5, 0), nullptr);
    EXPECT_EQ(ball(5, 0)->color, ItemColor::Blue);
    ASSERT_NE(ball(7, 3), nullptr);
    EXPECT_EQ(ball(7, 3)->state(), ItemState::Half);
    EXPECT_EQ(BaseGrid::Live()->point(), 0);
    EXPECT_TRUE(grid().session.history.empty());
    EXPECT_EQ(GameManager::Place(tw.world()).state(), GameState::Playing);
    EXPECT_EQ(SelectableCells(), (std::vector<std::pair<int, int>>{{5, 0}}));
    ExpectHandAt(5, 0);

    Tap(0, 0);  // the Orange ball, not yet
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    EXPECT_EQ(grid().currentStep(), 0);
    Tap(5, 0);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(5, 0));
    EXPECT_EQ(grid().currentStep(), 1);
    // Selecting the ball moves the permission from its own cell to the target, so neither another
    // ball nor another empty cell can answer now.
    EXPECT_EQ(SelectableCells(), (std::vector<std::pair<int, int>>{{4, 4}}));
    ExpectHandAt(4, 4);

    Tap(1, 1);  // an empty cell that is not the one shown
    tw.RunSeconds(0.5);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(5, 0)) << "still selected, not moved";
    EXPECT_EQ(grid().currentStep(), 1);
}

TEST_P(BoardTutorialTest, ThreeScriptedMovesEachCompleteALineAndEndTheTutorialForGood) {
    tw.Step(2);
    Step(5, 0, 4, 4);
    EXPECT_TRUE(Empty({{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}})) << "the Blue diagonal vanished";
    EXPECT_EQ(SelectableCells(), (std::vector<std::pair<int, int>>{{8, 5}}));
    ExpectHandAt(8, 5);

    Step(8, 5, 0, 4);
    EXPECT_TRUE(Empty({{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}})) << "the Purple column vanished";
    EXPECT_EQ(SelectableCells(), (std::vector<std::pair<int, int>>{{0, 0}}));

    Step(0, 0, 6, 8);
    EXPECT_TRUE(Empty({{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}})) << "the Orange row of six vanished";
    EXPECT_FALSE(grid().isTutorial());
    EXPECT_EQ(grid().currentStep(), 6);
    ASSERT_NE(hand(), nullptr);
    EXPECT_FALSE(hand()->activeSelf());
    EXPECT_EQ(SelectableCells().size(), 81u);
    EXPECT_EQ(prefs().GetInt("TUTORIAL", 1), 0);
    tw.RunSeconds(2.5);
    EXPECT_EQ(BaseGrid::Live()->point(), 2 + 2 + 4);
    EXPECT_EQ(CountBalls(ItemState::Half), 3) << "the preset's announced balls are still waiting";
    // The card of what comes next, skipped.
    auto* card = dynamic_cast<HowToPlayDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(card, nullptr);
    card->OnCloseBtnClick();
    tw.RunSeconds(0.8);
    EXPECT_FALSE(DialogManager::isHaveDialog());

    // The game goes on as usual: a move without a line grows them.
    Move(8, 0, 8, 1);
    EXPECT_EQ(ball(7, 3)->state(), ItemState::Full);

    // Whichever mode comes next opens with an ordinary game.
    tw.Restart();
    tw.LoadScene(OtherScene());
    EXPECT_FALSE(grid().isTutorial());
    tw.RunSeconds(kOpening);
    EXPECT_EQ(CountBalls(ItemState::Half), 3);
    EXPECT_EQ(CountBalls(ItemState::Full), 3);
}

TEST_P(BoardTutorialTest, LeavingBeforeTheEndStartsTheTutorialAgainNextTime) {
    tw.Step(2);
    Step(5, 0, 4, 4);
    tw.world().Quit();
    EXPECT_EQ(prefs().GetString(SavedGameKey(GetParam())), "") << "a tutorial board is not kept";
    tw.Restart();
    // Resuming is asked for on purpose: even then the game must open with the tutorial at step 0,
    // not with the half-played board.
    GameManager::Place(tw.world()).loadSavedGame = true;
    tw.LoadScene(SceneName());
    tw.Step(2);
    EXPECT_TRUE(grid().isTutorial());
    EXPECT_EQ(grid().currentStep(), 0);
    ASSERT_NE(ball(5, 0), nullptr) << "the preset again";
    EXPECT_EQ(ball(5, 0)->color, ItemColor::Blue);
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardTutorialTest, ::testing::Values(GameMode::Normal, GameMode::Arcade),
                         [](const auto& info_) { return std::string(ToString(info_.param)); });

}  // namespace
}  // namespace marblix::testing
