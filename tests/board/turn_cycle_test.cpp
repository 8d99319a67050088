// Taps, moves, growth, new balls and the end of a game.
#include <algorithm>

#include "board_fixture.hpp"
#include "ui/dialog_manager.hpp"
#include "platform/render/camera.hpp"

namespace marblix::testing {
namespace {

using TurnCycleTest = BoardTest;

TEST_F(TurnCycleTest, ATapSelectsAFullBallAndShowsItsLight) {
    Layout({{1, 1, ItemColor::Red}, {5, 5, ItemColor::Blue}});
    Tap(1, 1);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(1, 1));
    EXPECT_TRUE(tile(1, 1).IsLightShown());
    // currentItem holds one ball at most, so choosing the second also has to put out the light
    // under the first.
    Tap(5, 5);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(5, 5)) << "another Full ball takes the selection";
    EXPECT_FALSE(tile(1, 1).IsLightShown());
    EXPECT_TRUE(tile(5, 5).IsLightShown());
}

TEST_F(TurnCycleTest, PressOnOneCellAndReleaseOnAnotherDoesNothing) {
    Layout({{1, 1, ItemColor::Red}});
    // Press and release are sent separately, since Tap takes only one cell. The main camera turns
    // each cell's world position into the screen point that input works with.
    tw.PressAt(engine::Camera::main()->WorldToScreenPoint(tile(1, 1).transform().position()).xy());
    tw.ReleaseAt(engine::Camera::main()->WorldToScreenPoint(tile(2, 1).transform().position()).xy());
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    EXPECT_FALSE(grid().clickedDown) << "the press is forgotten";
    Tap(1, 1);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(1, 1)) << "the next tap works as usual";
}

TEST_F(TurnCycleTest, PressOutsideTheBoardDeselects) {
    Layout({{1, 1, ItemColor::Red}});
    Tap(1, 1);
    // Below the board and above the item bar (a press on the HUD never reaches the board).
    tw.TapWorld({0, tile(4, 0).transform().position().y - 0.75f, 0});
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    EXPECT_FALSE(tile(1, 1).IsLightShown());
    ASSERT_NE(ball(1, 1), nullptr) << "the ball stays in its cell";
}

TEST_F(TurnCycleTest, TapOnAnEmptyCellWithNothingSelectedDoesNothing) {
    Layout({{1, 1, ItemColor::Red}});
    Tap(6, 6);
    tw.Step(5);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    // The empty history shows that no turn was taken; Idle alone would also hold after a finished
    // move.
    EXPECT_TRUE(grid().session.history.empty());
}

TEST_F(TurnCycleTest, TheBallTravelsAtFiveHundredthsOfASecondPerCell) {
    Layout({{0, 0, ItemColor::Red}});
    // The handle follows the ball itself. During the trip its start cell is empty, so ball(0, 0)
    // would no longer find it.
    engine::Handle<BaseItem> moving(ball(0, 0));
    Tap(0, 0);
    Tap(2, 0);  // route (1,0), (2,0): two positions, 0.1 s
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Moving);
    EXPECT_EQ(tile(0, 0).item(), nullptr) << "the ball has left its start cell";
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr) << "a ball on its way is no longer chosen";
    // Three steps are half of the 0.1 s trip, so the ball has to be strictly between columns 0 and
    // 2.
    tw.Step(3);  // 0.05 s
    ASSERT_TRUE(moving);
    const float x = moving->transform().position().x;
    EXPECT_GT(x, BaseGrid::xPosition[0]);
    EXPECT_LT(x, BaseGrid::xPosition[2]);
    // That makes seven steps, about 0.117 s, one more than the six that 0.1 s takes.
    tw.Step(4);
    ASSERT_NE(ball(2, 0), nullptr) << "arrived after 0.1 s";
    EXPECT_FLOAT_EQ(ball(2, 0)->transform().position().x, tile(2, 0).transform().position().x);
    // The rules' board is checked as well as the ball on show, since one could change without the
    // other.
    EXPECT_EQ(mirror(2, 0), (MirrorCell{ItemState::Full, ItemColor::Red}));
    EXPECT_TRUE(mirror(0, 0).IsEmpty());
}

TEST_F(TurnCycleTest, AMoveWithoutALineGrowsTheAnnouncedBallsAndAnnouncesThreeMore) {
    Layout(
        {{0, 0, ItemColor::Red}, {8, 8, ItemColor::Blue, ItemState::Half}, {7, 8, ItemColor::Green, ItemState::Half}});
    // Taken before the move, because the turn uses these colours up and draws the next three.
    const std::vector<ItemColor> announced = grid().nextColors();
    Move(0, 0, 0, 3);
    EXPECT_EQ(ball(8, 8)->state(), ItemState::Full);
    EXPECT_EQ(ball(7, 8)->state(), ItemState::Full);
    // The two old entries have grown and left the list, so the three in it are all new.
    ASSERT_EQ(grid().smallList().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        BaseItem* b = ball(grid().smallList()[i].xCord, grid().smallList()[i].yCord);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->state(), ItemState::Half);
        EXPECT_EQ(b->color, announced[i]) << "new balls come in the colours shown";
    }
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_EQ(grid().session.history.size(), 1u);
    EXPECT_EQ(GUIManager_Main::instance()->shownColors(), grid().nextColors());
}

TEST_F(TurnCycleTest, NoRouteDeselectsWithoutARecord) {
    // Full balls block the way. The corner (0, 0) has only these two neighbours, so the Red ball
    // is shut in.
    Layout({{0, 0, ItemColor::Red}, {1, 0, ItemColor::Blue}, {0, 1, ItemColor::Green}});
    Tap(0, 0);
    Tap(4, 4);
    // The board takes no taps while it is Moving, so an attempt without a route has to end in
    // Idle.
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    EXPECT_EQ(tile(0, 0).item()->color, ItemColor::Red);
    EXPECT_TRUE(grid().session.history.empty());
}

TEST_F(TurnCycleTest, MovingOntoAHalfBallDestroysItAndItDoesNotGrow) {
    Layout({{0, 0, ItemColor::Red}, {3, 0, ItemColor::Blue, ItemState::Half}});
    // Watches this one ball. After the move the cell holds the Red ball, so looking there couldn't
    // show that the Half ball itself was destroyed.
    engine::Handle<BaseItem> half(ball(3, 0));
    Tap(0, 0);
    Tap(3, 0);
    // Two steps are about 0.033 s of a 0.15 s trip over three cells, so the Red ball is still
    // under way.
    tw.Step(2);
    EXPECT_TRUE(half) << "the Half ball stays until the moving ball arrives";
    tw.RunSeconds(2.0);
    EXPECT_FALSE(half);
    EXPECT_EQ(ball(3, 0)->color, ItemColor::Red);
    EXPECT_EQ(ball(3, 0)->state(), ItemState::Full);
    // The ball that was landed on was the only one due to grow, and the new balls of this turn
    // come in as Half, so Red is the only Full one.
    EXPECT_EQ(CountBalls(ItemState::Full), 1) << "nothing grew";
    ASSERT_EQ(grid().session.history.size(), 1u);
    EXPECT_TRUE(grid().session.history.back().landedOnHalf) << "an undo would bring the Half ball back";
}

TEST_F(TurnCycleTest, TwoFreeCellsGetTwoHalfBallsInTheFirstTwoColours) {
    // The move fills (4, 4) and gives up (4, 3), so with (0, 8) there are two cells for three
    // announced colours, and the third goes unused.
    Layout(PatternExcept({{4, 4}, {0, 8}}));
    const std::vector<ItemColor> announced = grid().nextColors();
    Move(4, 3, 4, 4);  // leaves (4,3) and (0,8) free
    ASSERT_EQ(grid().smallList().size(), 2u);
    const TileLocation a = grid().smallList()[0], b = grid().smallList()[1];
    std::vector<ItemColor> got{ball(a.xCord, a.yCord)->color, ball(b.xCord, b.yCord)->color};
    EXPECT_EQ(got, (std::vector<ItemColor>{announced[0], announced[1]}));
    // A cell with a Half ball isn't counted as free, so the two new balls bring the count to zero.
    EXPECT_EQ(grid().session.grid.CountFree(), 0);
    EXPECT_EQ(grid().nextColors().size(), 3u) << "three new colours are drawn";
}

TEST_F(TurnCycleTest, OneFreeCellTakesAFullBallAndAFullBoardEndsTheGame) {
    Layout(PatternExcept({{4, 4}}));
    // Fixes the colour of the ball that fills the last cell. Left to chance, it could complete a
    // line and the game would go on, as in ALineAtTheLastFreeCellKeepsTheGameGoing.
    ForceNextDraw(ItemColor::Purple);
    // A message left from before would upset the check that the game has not ended yet.
    engine::Log::ClearCaptured();
    Move(4, 3, 4, 4, 0.3);
    ASSERT_NE(ball(4, 3), nullptr);
    EXPECT_EQ(ball(4, 3)->state(), ItemState::Full) << "the last cell gets a Full ball";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    EXPECT_FALSE(engine::Log::Contains("Game Over ---> ")) << "the end waits half a second";
    // The checks above come about 0.3 s in, within the wait. This takes the clock to about 0.8 s,
    // past the 0.05 s trip and the half second together.
    tw.RunSeconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("Game Over ---> BombConfirm"));
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::BombConfirm);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Moving) << "the board takes no taps after game over";
}

TEST_F(TurnCycleTest, ALineAtTheLastFreeCellKeepsTheGameGoing) {
    // (8,0)-(8,3) are Red; moving the ball at (8,4) up into the only free cell frees (8,4), and a
    // Red ball placed there completes the column.
    std::vector<Ball> balls = PatternExcept({{8, 5}});
    for (Ball& b : balls)
        if (b.x == 8 && b.y <= 3) b.color = ItemColor::Red;
    Layout(balls);
    ForceNextDraw(ItemColor::Red);
    engine::Log::ClearCaptured();
    Tap(8, 4);
    Tap(8, 5);
    // Long enough for the 0.05 s trip and the new ball, but short of the vanishing, so the ball
    // that completes the line can still be seen in its cell.
    tw.RunSeconds(0.3);
    ASSERT_NE(ball(8, 4), nullptr);
    EXPECT_EQ(ball(8, 4)->color, ItemColor::Red);
    // Lets the vanishing and the scoring run out before the board is looked at again.
    tw.RunSeconds(3.0);
    EXPECT_EQ(ball(8, 0), nullptr) << "the line vanished";
    EXPECT_EQ(ball(8, 4), nullptr);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    // With a full board and no line the game is left in Preparing and the board in Moving. Here
    // the line frees cells again, so both return to normal play.
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
    EXPECT_FALSE(engine::Log::Contains("Game Over ---> "));
    // Five in a line score 2 points.
    EXPECT_EQ(BaseGrid::Live()->point(), 2);
}

}  // namespace
}  // namespace marblix::testing
