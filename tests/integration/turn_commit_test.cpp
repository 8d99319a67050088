// What the player earns is kept the moment a turn is played: the store on disk (all a kill -9
// leaves) holds the turn's board, points and coins together, whenever the game is left or killed.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/board_clear.hpp"
#include "rules/saved_game.hpp"
#include "data/data_manager.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/back_key_handler.hpp"
#include "screens/screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class TurnCommitTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
        OpenPlay("Normal");
        tw.RunSeconds(2.0);
        ASSERT_EQ(GameManager::Place(tw.world()).state(), GameState::Playing);
        BackKeyHandler::Install(tw.world());
    }
    static BaseGrid& grid() { return *BaseGrid::Live(); }
    static BaseItem* ball(int x, int y) { return BaseGrid::GetTile({x, y})->item(); }
    void TapCell(int x, int y) { tw.TapWorld(BaseGrid::GetTile({x, y})->transform().position()); }
    void Send(int fx, int fy, int tx, int ty) {
        TapCell(fx, fy);
        TapCell(tx, ty);
    }
    int Balance() { return DataManager::Place(tw.world()).GetCoin(); }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

    // The store as a process started now would find it on disk.
    struct Disk {
        SavedGame game;
        int usedGold = 0;
    };
    Disk ReadDisk() {
        engine::PreferenceStore disk(tw.dataFolder());
        Disk d;
        SavedGameRead read = ReadSavedGame(disk.GetString("SAVE_NORMAL"), GameMode::Normal);
        EXPECT_TRUE(read) << read.error;
        if (read) d.game = *read.game;
        d.usedGold = disk.GetInt("usedGold", 0);
        return d;
    }
    static int BallsOf(const SavedGame& game) { return static_cast<int>(game.balls.size()); }

    // Row 0 holds five Purple balls with a gap at column 4; the Purple ball at (4, 6) fills it: a
    // line of six, worth 4 points and one or two coins.
    void LayOutLineOfSix() {
        ClearBoard(tw);
        for (int x : {0, 1, 2, 3, 5}) PutBall(x, 0, ItemColor::Purple);
        PutBall(4, 6, ItemColor::Purple);
        PutBall(8, 8, ItemColor::Red);
        tw.RunSeconds(0.8);
    }
    void LeaveThroughThePauseMenu() {
        tw.PressKey(engine::Key::Escape);
        tw.RunSeconds(0.4);
        ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
        Tap(DialogPart("HomeBtn"));
        CloseAdvertIfShown();
        tw.RunSeconds(1.0);
    }
};

TEST_F(TurnCommitTest, EveryTurnIsOnDiskTheMomentItIsPlayedAndAKillNeverPaysALineTwice) {
    LayOutLineOfSix();
    const int balanceBefore = Balance();
    const int usedBefore = DataManager::Place(tw.world()).localData.usedGold();
    Send(4, 6, 4, 0);
    // The ball has only just set off: the game is already settled and on disk.
    const int coins = grid().session.collectedGold;
    ASSERT_GE(coins, 2);
    const Disk disk = ReadDisk();
    EXPECT_EQ(disk.game.score, 4);
    EXPECT_EQ(BallsOf(disk.game), 1) << "the line is gone, the Red ball stays";
    EXPECT_EQ(disk.usedGold, usedBefore - coins) << "with the coins the line left";
    EXPECT_EQ(Balance(), balanceBefore + coins);

    // Killed while the coins wait on the board: the next run finds the line gone and paid once.
    tw.RunSeconds(1.0);
    tw.Restart();
    EXPECT_EQ(Balance(), balanceBefore + coins);
    GameManager::Place(tw.world()).loadSavedGame = true;
    OpenPlay("Normal");
    tw.RunSeconds(0.5);
    EXPECT_EQ(grid().point(), 4);
    EXPECT_EQ(ball(0, 0), nullptr);
    ASSERT_NE(ball(8, 8), nullptr);
    tw.RunSeconds(3.0);
    EXPECT_EQ(Balance(), balanceBefore + coins) << "nothing is paid again";
}

TEST_F(TurnCommitTest, LeavingThroughThePauseMenuRightAfterALineKeepsItsPointsAndEveryCoin) {
    LayOutLineOfSix();
    const int balanceBefore = Balance();
    Send(4, 6, 4, 0);
    tw.RunSeconds(0.5);  // the line is vanishing; its coins have not left the board yet
    const int coins = grid().session.collectedGold;
    LeaveThroughThePauseMenu();
    ASSERT_EQ(Scene(), "Home");
    const Disk disk = ReadDisk();
    EXPECT_EQ(disk.game.score, 4);
    EXPECT_EQ(BallsOf(disk.game), 1);
    EXPECT_EQ(Balance(), balanceBefore + coins) << "coins still on the board when the player left";
}

TEST_F(TurnCommitTest, LeavingDuringALongMoveKeepsTheBallAtItsDestination) {
    ClearBoard(tw);
    PutBall(0, 0, ItemColor::Green);
    PutBall(8, 0, ItemColor::Blue);
    tw.RunSeconds(0.8);
    Send(0, 0, 8, 8);  // sixteen cells: 0.8 s on the way
    tw.RunSeconds(0.2);
    ASSERT_EQ(grid().state, GridState::Moving);
    LeaveThroughThePauseMenu();
    ASSERT_EQ(Scene(), "Home");
    const MirrorGrid saved = ReadDisk().game.ToMirrorGrid();
    EXPECT_EQ(saved.At({8, 8}), (MirrorCell{ItemState::Full, ItemColor::Green}));
    EXPECT_TRUE(saved.At({0, 0}).IsEmpty());
    EXPECT_EQ(saved.Count(ItemState::Full), 2) << "both balls are kept";
    EXPECT_EQ(saved.Count(ItemState::Half), 3) << "with the three announced after the move";
}

TEST_F(TurnCommitTest, ABallThatPassesThroughAJustVanishedCellKeepsMoving) {
    ClearBoard(tw);
    for (int x = 0; x < 4; ++x) PutBall(x, 0, ItemColor::Orange);
    PutBall(4, 3, ItemColor::Orange);
    PutBall(2, 2, ItemColor::Blue);
    tw.RunSeconds(0.8);
    Send(4, 3, 4, 0);
    tw.RunSeconds(0.25);  // arrived: the row vanishes for 1.5 s
    ASSERT_EQ(ball(2, 0), nullptr);
    Send(2, 2, 2, 0);  // into a cell whose ball is still vanishing
    tw.RunSeconds(0.9);
    ASSERT_NE(ball(2, 0), nullptr);
    Send(2, 0, 2, 8);  // and out again while the vanished ball goes
    tw.RunSeconds(1.0);
    EXPECT_EQ(grid().state, GridState::Idle) << "the board takes taps again";
    ASSERT_NE(ball(2, 8), nullptr) << "the ball arrived";
    EXPECT_EQ(ball(2, 8)->color, ItemColor::Blue);
    EXPECT_EQ(grid().session.grid.At({2, 8}), (MirrorCell{ItemState::Full, ItemColor::Blue}));
    TapCell(2, 8);
    EXPECT_EQ(grid().currentItem.Get(), ball(2, 8)) << "and it can be chosen again";
}

}  // namespace
}  // namespace marblix::screentest
