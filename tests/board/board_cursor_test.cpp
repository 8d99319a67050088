// The keyboard cursor on the board: shown by the arrows, hidden by the pointer, and Confirm doing
// exactly what a tap does.
#include "board/board_cursor.hpp"
#include "board_fixture.hpp"
#include "presentation/audio_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "screens/back_key_handler.hpp"
#include "support/key_player.hpp"
#include "items/dragable_shop_item.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::testing {
namespace {

using engine::Key;

// Adds the back key handler to the board scene, and short names for the cursor, its ring and the
// confirm key. Tests lay out the balls first, then drive the board by keys and compare the cursor,
// the selection and the grid state.
class BoardCursorTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BackKeyHandler::Install(tw.world());  // as the game does at start-up
    }
    BoardCursor& cursor() { return *BoardCursor::Current(); }
    // A ring that cannot be found counts as hidden.
    bool RingShown() {
        engine::GameObject* ring = cursor().gameObject().Find(BoardCursor::RING_PATH);
        return ring && ring->activeSelf();
    }
    void GoTo(int x, int y) { testsupport::CursorTo(tw, x, y); }
    void Enter() { tw.PressKey(Key::Return); }
};

TEST_F(BoardCursorTest, TheFirstArrowShowsTheCursorWhereItIsAndTheNextOnesMoveIt) {
    Layout({});
    ASSERT_NE(BoardCursor::Current(), nullptr);
    EXPECT_FALSE(cursor().shown());
    EXPECT_FALSE(RingShown());

    tw.PressKey(Key::Right);
    EXPECT_TRUE(cursor().shown());
    EXPECT_TRUE(RingShown());
    EXPECT_EQ(cursor().cell(), BoardCursor::START_CELL) << "the first press only shows it";

    // The cursor starts at (4, 4), so one step right and one step up bring it to (5, 5).
    tw.PressKey(Key::Right);
    tw.PressKey(Key::Up);
    EXPECT_EQ(cursor().cell(), (TileLocation{5, 5})) << "up is towards the top row";
    EXPECT_FLOAT_EQ(cursor().transform().position().x, tile(5, 5).transform().position().x);
    EXPECT_FLOAT_EQ(cursor().transform().position().y, tile(5, 5).transform().position().y);

    // A tap anywhere puts it away; it comes back where it was.
    Tap(0, 0);
    EXPECT_FALSE(cursor().shown());
    EXPECT_FALSE(RingShown());
    tw.PressKey(Key::Down);
    EXPECT_EQ(cursor().cell(), (TileLocation{5, 5}));
}

TEST_F(BoardCursorTest, AHeldArrowRepeatsAndTheEdgesStopIt) {
    Layout({});
    // This press only shows the cursor at (4, 4), so the hold that follows has exactly four cells
    // to go to column 0.
    tw.PressKey(Key::Left);
    tw.HoldKey(Key::Left, 1.0);  // one step, then the repeats: more than enough for four cells
    EXPECT_EQ(cursor().cell(), (TileLocation{0, 4}));
    tw.HoldKey(Key::Down, 2.0);
    EXPECT_EQ(cursor().cell(), (TileLocation{0, 0}));
    // A fresh press at the edge must not wrap round to the top row either; the hold before it
    // tested only the repeats.
    tw.PressKey(Key::Down);
    EXPECT_EQ(cursor().cell(), (TileLocation{0, 0}));
    // Two seconds each way must cover the full eight cells from one corner to the opposite one.
    tw.HoldKey(Key::Right, 2.0);
    tw.HoldKey(Key::Up, 2.0);
    EXPECT_EQ(cursor().cell(), (TileLocation{8, 8}));
}

TEST_F(BoardCursorTest, ConfirmSelectsAndMovesABallLikeATapAndUndoTakesItBack) {
    Layout({{1, 1, ItemColor::Red}});
    GoTo(1, 1);
    Enter();
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(1, 1));
    EXPECT_TRUE(tile(1, 1).IsLightShown());

    // Return picked the ball up and Space puts it down, so both confirm keys are covered by one
    // move.
    GoTo(1, 4);
    tw.PressKey(Key::Space);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Moving);
    // Three cells of travel take a fraction of this; the rest lets the turn end and the new balls
    // be announced before they are counted.
    tw.RunSeconds(2.5);
    ASSERT_NE(ball(1, 4), nullptr);
    EXPECT_EQ(ball(1, 4)->color, ItemColor::Red);
    EXPECT_EQ(ball(1, 1), nullptr);
    EXPECT_EQ(CountBalls(ItemState::Half), 3) << "a move without a line announces three balls";

    // Undo must put the same move back: the ball returns to (1, 1) and its target cell is empty
    // again.
    tw.PressKey(Key::U);
    tw.RunSeconds(1.5);
    ASSERT_NE(ball(1, 1), nullptr);
    EXPECT_EQ(ball(1, 4), nullptr);
}

TEST_F(BoardCursorTest, ABlockedRouteIsRefusedWithTheWrongMoveSoundAsForATap) {
    // (0, 0) is walled in by (1, 0) and (0, 1).
    Layout({{0, 0, ItemColor::Red}, {1, 0, ItemColor::Blue}, {0, 1, ItemColor::Green}});
    GoTo(0, 0);
    Enter();
    // The target itself is empty, so the refusal can come only from the missing route.
    GoTo(5, 5);
    Enter();
    tw.Step();
    EXPECT_TRUE(AudioManager::instance()->wrongMove->isPlaying());
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_NE(ball(0, 0), nullptr);
    // A refused move leaves no undo step, so a later undo cannot take back something that never
    // happened.
    EXPECT_TRUE(grid().session.history.empty());
}

TEST_F(BoardCursorTest, ConfirmWhileTheBoardIsBusyIsIgnoredLikeATap) {
    Layout({{0, 0, ItemColor::Red}, {6, 6, ItemColor::Blue}});
    GoTo(0, 0);
    Enter();
    // The route runs straight up the free column 0, which keeps the ball travelling long enough
    // for the second Confirm.
    GoTo(0, 8);
    Enter();  // the ball sets off: eight cells, 0.4 s
    ASSERT_EQ(BaseGrid::Live()->state, GridState::Moving);
    GoTo(6, 6);
    Enter();
    // Only the second ball is ruled out here; what currentItem holds during a move is left open.
    EXPECT_NE(BaseGrid::Live()->currentItem.Get(), ball(6, 6)) << "no selection while a ball travels";
    tw.RunSeconds(2.5);
    // The first move must still arrive where it was sent, undisturbed by the ignored Confirm.
    EXPECT_NE(ball(0, 8), nullptr);
}

TEST_F(BoardCursorTest, TheFirstKeyAfterAPointerSelectionStartsOnTheChosenBall) {
    Layout({{7, 2, ItemColor::Red}});
    Tap(7, 2);
    // Left shows the cursor on the tapped ball. It neither starts from (4, 4) nor takes a step to
    // (6, 2).
    tw.PressKey(Key::Left);
    EXPECT_EQ(cursor().cell(), (TileLocation{7, 2}));
    Enter();
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(7, 2)) << "Confirm on the selected ball keeps it selected";
}

TEST_F(BoardCursorTest, EscapeLetsGoOfTheBallBeforeItOpensThePauseMenu) {
    Layout({{3, 3, ItemColor::Red}});
    GoTo(3, 3);
    Enter();
    ASSERT_NE(BaseGrid::Live()->currentItem.Get(), nullptr);
    // Escape works in two stages: with a ball selected it only drops the selection, and the menu
    // needs a second press.
    tw.PressKey(Key::Escape);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    EXPECT_FALSE(tile(3, 3).IsLightShown());
    EXPECT_FALSE(DialogManager::isHaveDialog());
    tw.PressKey(Key::Escape);
    tw.RunSeconds(0.5);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
}

TEST_F(BoardCursorTest, AnOverrideTakesConfirmInsteadOfTheTap) {
    Layout({{2, 2, ItemColor::Red}});
    std::vector<TileLocation> struck;
    // Returning true tells the cursor that Confirm has been dealt with, so no tap follows.
    cursor().activateOverride = [&](TileLocation cell) {
        struck.push_back(cell);
        return true;
    };
    // The cell holds a ball on purpose: a tap there would select it, which is what makes the null
    // check below meaningful.
    GoTo(2, 2);
    Enter();
    EXPECT_EQ(struck, (std::vector<TileLocation>{{2, 2}}));
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr) << "the cell was not tapped";
}

TEST_F(BoardCursorTest, TheCursorIsDeafWhileADialogIsOpen) {
    Layout({});
    // No ball is selected, so a single Escape is enough to open the dialog.
    tw.PressKey(Key::Escape);
    tw.RunSeconds(0.5);
    ASSERT_TRUE(DialogManager::isHaveDialog());
    tw.PressKey(Key::Up);
    EXPECT_FALSE(cursor().shown());
}

TEST_F(BoardCursorTest, APopupOverTheBoardHoldsTheKeysFromIt) {
    Layout({{4, 4, ItemColor::Red}});
    PopupManager::instance()->Show(PopupIndex::InfoPopup);
    tw.RunSeconds(0.5);
    ASSERT_TRUE(PopupManager::isHavePopup());
    ASSERT_FALSE(DialogManager::isHaveDialog()) << "a popup alone, straight over the board";
    tw.PressKey(Key::Up);
    EXPECT_FALSE(cursor().shown());
    tw.PressKey(Key::Return);
    EXPECT_FALSE(BaseGrid::Live()->currentItem.Get()) << "no ball chosen under the popup";
    tw.PressKey(Key::Num2);
    auto* hammer = tw.world().FindObjectOfType<GUIManager_Main>()->gameObject().Find("BottomBar/HammerBtn");
    ASSERT_NE(hammer, nullptr);
    EXPECT_FALSE(hammer->GetComponent<DragableShopItem>()->IsLifted()) << "no item picked under the popup";
}

}  // namespace
}  // namespace marblix::testing

namespace marblix::testing {
namespace {

// Leaves the TUTORIAL preference unset, so the scene starts with the guided game. It builds on
// BoardTest directly and does without the back key handler.
class GuidedGameByKeysTest : public BoardTest {
protected:
    bool TutorialDone() const override { return false; }
};

TEST_F(GuidedGameByKeysTest, TheCursorGoesWhereTheHandPointsSoEnterAloneFinishesTheGuidedGame) {
    // Layout is not used here, because it would clear away the balls the guided game has set up.
    tw.RunSeconds(2.0);
    ASSERT_TRUE(grid().isTutorial());
    BoardCursor& cursor = *BoardCursor::Current();
    // The only arrow pressed in this test. From here on the cursor has to reach each next cell by
    // itself.
    tw.PressKey(engine::Key::Up);
    EXPECT_EQ(cursor.cell(), BaseGrid::TUTORIAL_CELLS[0]) << "the only cell open is the hand's";
    for (std::size_t step = 0; step < BaseGrid::TUTORIAL_CELLS.size(); ++step) {
        EXPECT_EQ(cursor.cell(), BaseGrid::TUTORIAL_CELLS[step]) << "step " << step;
        tw.PressKey(engine::Key::Return);
        // Gives each step time to finish, travel included, before the next cell is checked.
        tw.RunSeconds(2.5);
    }
    EXPECT_FALSE(grid().isTutorial());
    // The fallback is 1, so a 0 proves that finishing the guided game wrote the preference.
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("TUTORIAL", 1), 0);
}

}  // namespace
}  // namespace marblix::testing
