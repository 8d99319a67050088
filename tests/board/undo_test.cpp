// Taking moves back, and paying for it.
#include "board_fixture.hpp"
#include "data/data_manager.hpp"
#include "service/player_data.hpp"

namespace marblix::testing {
namespace {

class UndoTest : public BoardTest {
protected:
    // The player's record: `undos` Undo items and `coins` coins, nothing used yet.
    void Stock(int undos, int coins) {
        auto data = DataManager::instance();
        data->playerData = PlayerData{};
        data->playerData->backCount = undos;
        data->playerData->gold = coins;
        data->SavePlayerData();
        data->localData.usedBack(0);
        data->localData.usedGold(0);
    }
    static std::vector<TileLocation> Cells(const CellList& cells) { return {cells.begin(), cells.end()}; }
};

TEST_F(UndoTest, UndoRestoresTheBoardAsItWasBeforeTheMove) {
    Layout(
        {{0, 0, ItemColor::Red}, {6, 6, ItemColor::Blue, ItemState::Half}, {7, 2, ItemColor::Green, ItemState::Half}});
    Stock(1, 0);
    const MirrorGrid before = BaseGrid::Live()->session.grid;
    const std::vector<TileLocation> announcedBefore = Cells(grid().smallList());
    Move(0, 0, 0, 3);
    // The two old Half balls have grown, so these three are the new ones, which the undo has to
    // remove.
    ASSERT_EQ(CountBalls(ItemState::Half), 3);
    Tap(6, 6);  // the grown ball, selected when the undo comes
    ASSERT_EQ(BaseGrid::Live()->currentItem.Get(), ball(6, 6));

    ASSERT_TRUE(grid().Undo());
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr) << "an undo drops the selection";
    EXPECT_FALSE(tile(6, 6).IsLightShown());
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Moving);
    // Route of 3 positions, played back over 4 at 0.075 s each.
    tw.RunSeconds(4 * BaseGrid::UNDO_SECONDS_PER_CELL + 0.05);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    // This one comparison covers the whole undo: the Red ball back at (0, 0), the new balls gone
    // and the two grown ones Half again.
    EXPECT_EQ(BaseGrid::Live()->session.grid, before);
    EXPECT_EQ(Cells(grid().smallList()), announcedBefore) << "the same balls are announced again";
    ASSERT_NE(ball(0, 0), nullptr);
    EXPECT_FLOAT_EQ(ball(0, 0)->transform().position().y, tile(0, 0).transform().position().y);
    EXPECT_TRUE(grid().session.history.empty());
    EXPECT_EQ(DataManager::instance()->GetUndoCount(), 0) << "the Undo item was used";
    EXPECT_EQ(DataManager::instance()->localData.usedBack(), 1);
    EXPECT_EQ(DataManager::instance()->localData.usedGold(), 0);
}

TEST_F(UndoTest, UndoOfAMoveOntoAHalfBallBringsItBack) {
    Layout({{0, 0, ItemColor::Red}, {2, 0, ItemColor::Yellow, ItemState::Half}});
    Stock(3, 0);
    const MirrorGrid before = BaseGrid::Live()->session.grid;
    Move(0, 0, 2, 0);
    ASSERT_TRUE(grid().Undo());
    // A route of two positions plays back over three at 0.075 s each, 0.225 s in all, so one
    // second is ample.
    tw.RunSeconds(1.0);
    EXPECT_EQ(BaseGrid::Live()->session.grid, before);
    ASSERT_EQ(grid().smallList().size(), 1u);
    EXPECT_EQ(grid().smallList()[0], (TileLocation{2, 0}));
    EXPECT_EQ(ball(2, 0)->state(), ItemState::Half) << "the Half ball is shown again";
}

TEST_F(UndoTest, TwoUndosTakeBackTwoMovesInReverseOrder) {
    Layout({{0, 0, ItemColor::Red}});
    Stock(5, 0);
    const MirrorGrid start = BaseGrid::Live()->session.grid;
    Move(0, 0, 0, 2);
    const MirrorGrid afterFirst = BaseGrid::Live()->session.grid;
    // Kept to show that the undo moves this very ball back rather than making another Red one.
    BaseItem* moved = ball(0, 2);
    Tap(0, 2);
    Tap(0, 1);  // announced balls are Half and never block
    tw.RunSeconds(2.5);
    ASSERT_EQ(grid().session.history.size(), 2u);
    ASSERT_TRUE(grid().Undo());
    // The first undo has to finish before the second is asked for, as the board is Moving during
    // the playback and refuses an undo while a move runs.
    tw.RunSeconds(1.5);
    EXPECT_EQ(BaseGrid::Live()->session.grid, afterFirst);
    ASSERT_TRUE(grid().Undo());
    tw.RunSeconds(1.5);
    EXPECT_EQ(BaseGrid::Live()->session.grid, start);
    EXPECT_EQ(ball(0, 0), moved) << "the same ball ran back";
}

TEST_F(UndoTest, RefusedWithoutHistoryWhileMovingOrWithoutItemsAndCoins) {
    Layout({{0, 0, ItemColor::Red}});
    Stock(1, 0);
    EXPECT_FALSE(grid().Undo()) << "nothing to undo";
    Tap(0, 0);
    Tap(0, 4);
    EXPECT_FALSE(grid().Undo()) << "a move is running";
    // Lets the move finish and enter the history, so the next refusal can only come from the lack
    // of payment.
    tw.RunSeconds(2.5);
    // One coin short of the price, which tests the limit itself.
    Stock(0, 99);
    EXPECT_FALSE(grid().Undo()) << "no Undo item and fewer than 100 coins";
    // A refused undo mustn't use up anything.
    EXPECT_EQ(DataManager::instance()->localData.usedGold(), 0);
    EXPECT_EQ(DataManager::instance()->localData.usedBack(), 0);
}

TEST_F(UndoTest, WithoutAnUndoItemItCostsOneHundredCoins) {
    Layout({{0, 0, ItemColor::Red}});
    Stock(0, 150);
    Move(0, 0, 0, 4);
    ASSERT_TRUE(grid().Undo());
    // 150 less the price of 100; no item is counted as used, since there was none.
    EXPECT_EQ(DataManager::instance()->GetCoin(), 50);
    EXPECT_EQ(DataManager::instance()->localData.usedBack(), 0);
}

TEST_F(UndoTest, AVanishedLineCannotBeUndone) {
    std::vector<Ball> balls;
    for (int x = 0; x < 4; ++x) balls.push_back({x, 0, ItemColor::Green});
    balls.push_back({4, 4, ItemColor::Green});
    balls.push_back({8, 8, ItemColor::Red});
    Layout(balls);
    // There are plenty of items and coins, so the refusal at the end can't be about payment.
    Stock(5, 500);
    // An ordinary move puts a record in the history first. The refusal after the line therefore
    // covers this earlier move too, not only the one that completed the line.
    Move(8, 8, 8, 6);
    ASSERT_EQ(grid().session.history.size(), 1u);
    // Brings the fifth Green ball to the end of the four at (0, 0) to (3, 0).
    Move(4, 4, 4, 0);
    EXPECT_FALSE(grid().Undo());
}

TEST_F(UndoTest, TheKeyUAsksForAnUndo) {
    Layout({{0, 0, ItemColor::Red}});
    Stock(1, 0);
    Move(0, 0, 0, 4);
    tw.PressKey(engine::Key::U);
    // Four positions play back over five, 0.375 s, so the ball is home well before the checks.
    tw.RunSeconds(1.0);
    EXPECT_NE(ball(0, 0), nullptr);
    EXPECT_EQ(ball(0, 4), nullptr);
}

}  // namespace
}  // namespace marblix::testing
