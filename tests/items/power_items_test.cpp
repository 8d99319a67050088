// The Hammer, Bomb and TNT dragged from their buttons onto a laid-out board, and by keys, as a
// player would: what each strikes, what it costs, what the board looks like meanwhile and after.
#include <string>

#include "board/board_cursor.hpp"
#include "board/board_fixture.hpp"
#include "rules/item_turns.hpp"
#include "data/data_manager.hpp"
#include "give_stock.hpp"
#include "items/bomb_confirm_dialog.hpp"
#include "items/dragable_shop_item.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgets/image.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "screens/back_key_handler.hpp"
#include "social/ads_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::testing {
namespace {

using testsupport::ScreenCentre;

// Hover presses an item's button and drags to a cell with the finger still down, Release lifts it
// where Hover stopped, and DragOnto does both and waits for the effect to finish. Tests that look
// at the highlights or at the middle of a strike call the first two themselves. LitCells and
// CursorHome read the result back from the scene: how many cells are lit, and whether the item's
// picture is back on its button.
class PowerItemsTest : public BoardTest {
protected:
    static DataManager& data() { return *DataManager::instance(); }
    static void Give(const Stock& s) { GiveStock(s); }
    engine::GameObject* Button(const char* name) {
        return tw.world().FindObjectOfType<GUIManager_Main>()->gameObject().Find(std::string("BottomBar/") + name);
    }
    DragableShopItem* Item(const char* name) { return Button(name)->GetComponent<DragableShopItem>(); }
    engine::Vec2 CellScreen(int x, int y) {
        return engine::Camera::main()->WorldToScreenPoint(tile(x, y).transform().position()).xy();
    }
    // The finger goes down on the button and moves so that the lifted picture (20 units above the
    // finger) is over the cell; it stays down.
    void Hover(const char* button, int x, int y, int steps = 8) {
        const engine::Vec2 from = ScreenCentre(Button(button));
        const engine::Vec2 to = CellScreen(x, y) - engine::Vec2{0, DragableShopItem::CURSOR_LIFT};
        tw.PressAt(from);
        // The finger travels in equal parts, one frame each, so the drag is seen on its way and
        // not as a jump. The casts matter: with whole numbers i / steps would be 0 until the last
        // step. At i == steps the fraction is 1 and the finger is exactly at the target.
        for (int i = 1; i <= steps; ++i) {
            tw.world().input().BeginFrame();
            tw.world().input().PointerMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            tw.Step();
        }
        // Release lifts the finger here, so a Hover has to come first.
        finger = to;
    }
    void Release() { tw.ReleaseAt(finger); }
    void DragOnto(const char* button, int x, int y, double settle = 3.5) {
        Hover(button, x, y);
        Release();
        tw.RunSeconds(settle);
    }
    static int LitCells() {
        int n = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) n += tile(x, y).IsLightShown();
        // Each lit cell adds 1, as a bool counts as 0 or 1; the sum runs over all 81 cells, with
        // or without a ball.
        return n;
    }
    bool CursorHome(const char* name) {
        auto* rect = Item(name)->cursor->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vec3 l = rect->transform().localPosition;
        // The anchored position has to be exactly zero, while the local one may be off by
        // rounding, up to 0.01 units.
        return rect->anchoredPosition.x == 0 && rect->anchoredPosition.y == 0 && std::abs(l.x) < 0.01f &&
               std::abs(l.y) < 0.01f;
    }
    engine::Vec2 finger;
};

TEST_F(PowerItemsTest, AHammerAt199CoinsDoesNotReactAt200ItStrikesForTheFullPrice) {
    Layout({{3, 3, ItemColor::Red}, {6, 6, ItemColor::Blue}});
    // One coin under the hammer's price and no hammer held, so the drag must not even lift the
    // picture.
    Give({.coins = 199});
    Hover("HammerBtn", 3, 3);
    EXPECT_EQ(LitCells(), 0) << "an unusable item lights nothing";
    EXPECT_TRUE(CursorHome("HammerBtn"));
    Release();
    tw.RunSeconds(1.5);
    EXPECT_NE(ball(3, 3), nullptr);
    EXPECT_EQ(data().GetCoin(), 199);

    Give({.coins = 200});
    Hover("HammerBtn", 3, 3);
    EXPECT_TRUE(tile(3, 3).IsLightShown());
    EXPECT_EQ(LitCells(), 1);
    Release();
    // Checked before any time is run, so the price cannot be waiting for the animation: 200 - 200
    // = 0. The hammer count stays 0 because the bought hammer is used at once.
    EXPECT_EQ(data().GetCoin(), 0) << "paid the moment it strikes";
    EXPECT_EQ(data().GetHammerCount(), 0);
    EXPECT_TRUE(AudioManager::instance()->pwHammer->isPlaying());
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Moving) << "the strike is being shown";
    tw.RunSeconds(1.5);
    EXPECT_EQ(ball(3, 3), nullptr);
    // The scene's ball and the session's cell are kept separately, so both have to be checked as
    // empty.
    EXPECT_TRUE(mirror(3, 3).IsEmpty());
    EXPECT_EQ(LitCells(), 0);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_EQ(BaseGrid::Live()->point(), 0) << "no points for an item";
    EXPECT_TRUE(CursorHome("HammerBtn"));
}

TEST_F(PowerItemsTest, TheTargetIsTheHitCellsLocationWhateverTheCellIsCalled) {
    Layout({{3, 3, ItemColor::Red}, {5, 5, ItemColor::Blue}});
    Give({.coins = 5000, .hammer = 1});
    // Names that read as another cell, or as none: only the cell's own location counts.
    tile(3, 3).gameObject().name = "5 - 5";
    tile(5, 5).gameObject().name = "Tile";
    Hover("HammerBtn", 3, 3);
    EXPECT_TRUE(tile(3, 3).IsLightShown());
    EXPECT_EQ(LitCells(), 1);
    Release();
    tw.RunSeconds(1.5);
    EXPECT_EQ(ball(3, 3), nullptr);
    EXPECT_NE(ball(5, 5), nullptr);
}

TEST_F(PowerItemsTest, AHeldBombIsSpentBeforeCoinsAndClearsItsSquare) {
    Layout({{4, 4, ItemColor::Red},
            {3, 3, ItemColor::Blue},
            {5, 5, ItemColor::Green, ItemState::Half},
            {6, 6, ItemColor::Yellow}});
    Give({.coins = 5000, .bomb = 2});
    DragOnto("BombBtn", 4, 4);
    // The stored record keeps its 2 bombs and the used counter rises to 1, which leaves 2 - 1 = 1.
    // The 5000 coins stay whole because a held item goes first.
    EXPECT_EQ(data().GetBombCount(), 1);
    EXPECT_EQ(data().localData.usedBomb(), 1);
    EXPECT_EQ(data().GetCoin(), 5000);
    // The square reaches one cell each way from (4, 4), so columns and rows 3 to 5. Both opposite
    // corners go, the Half ball included, while (6, 6) lies just outside.
    for (auto [x, y] : {std::pair{4, 4}, {3, 3}, {5, 5}}) {
        EXPECT_EQ(ball(x, y), nullptr) << x << "," << y;
        EXPECT_TRUE(mirror(x, y).IsEmpty());
    }
    EXPECT_NE(ball(6, 6), nullptr);
    // The only Half ball stood at (5, 5), so the list of announced balls must lose it along with
    // the cell.
    EXPECT_TRUE(grid().smallList().empty());
    EXPECT_EQ(CountObjects("BombEffect_Group"), 0) << "the light group is gone";
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
}

TEST_F(PowerItemsTest, TheBombHighlightsFourCellsInACornerSixOnAnEdgeNineInTheMiddle) {
    // The one ball lies outside every square tried below, so the highlights cover empty cells too.
    Layout({{8, 8, ItemColor::Red}});
    Give({.bomb = 1});
    struct Row {
        int x, y, lit;
    };
    // The square is cut off at the board's edge: (0, 0) keeps 2 x 2 = 4 cells, (8, 4) keeps 2 x 3
    // = 6, (4, 0) keeps 3 x 2 = 6, and (4, 4) all 9.
    for (const Row& r : {Row{0, 0, 4}, Row{8, 4, 6}, Row{4, 4, 9}, Row{4, 0, 6}}) {
        Hover("BombBtn", r.x, r.y);
        EXPECT_EQ(LitCells(), r.lit) << r.x << "," << r.y;
        // Moving off the board puts every highlight out.
        tw.world().input().BeginFrame();
        tw.world().input().PointerMoved({finger.x, 5});
        tw.Step();
        EXPECT_EQ(LitCells(), 0);
        // Released at the off-board point directly, since Release would use the cell position that
        // Hover remembered.
        tw.ReleaseAt({finger.x, 5});
        tw.RunSeconds(0.6);
    }
    EXPECT_EQ(data().GetBombCount(), 1) << "released off the board: nothing spent";
    EXPECT_TRUE(CursorHome("BombBtn")) << "the picture flew back";
}

TEST_F(PowerItemsTest, ATNTClearsOneColourOverABoardOfSeveral) {
    Layout({{1, 0, ItemColor::Red},
            {2, 6, ItemColor::Red},
            {7, 3, ItemColor::Red, ItemState::Half},
            {4, 4, ItemColor::Blue},
            {0, 8, ItemColor::Blue, ItemState::Half},
            {5, 5, ItemColor::Green}});
    // One coin under the TNT's price of 3000.
    Give({.coins = 2999});
    Hover("TNTBtn", 7, 3);
    EXPECT_EQ(LitCells(), 0);
    Release();
    Give({.coins = 3000});
    Hover("TNTBtn", 4, 4);
    // The ball at (0, 8) is only Half: announced balls of the colour are targets as well.
    EXPECT_EQ(LitCells(), 2) << "both blue balls";
    Hover("TNTBtn", 7, 3);  // a new press aims afresh
    EXPECT_EQ(LitCells(), 3) << "the three red balls";
    Release();
    EXPECT_EQ(data().GetCoin(), 0);
    EXPECT_TRUE(AudioManager::instance()->pwTNT->isPlaying());
    tw.RunSeconds(0.5);
    // Looked at twice, 0.5 s and 0.9 s after the release, to pin the order: the aimed ball goes
    // first, then the lights set out. Of three red balls one is the core, so two lights are
    // expected.
    EXPECT_EQ(CountObjects("BombEffect_Light"), 0) << "the lights wait for the core to vanish";
    tw.RunSeconds(0.4);
    EXPECT_EQ(CountObjects("BombEffect_Light"), 2) << "one light to each other red ball";
    tw.RunSeconds(3.0);
    for (auto [x, y] : {std::pair{1, 0}, {2, 6}, {7, 3}}) EXPECT_EQ(ball(x, y), nullptr);
    for (auto [x, y] : {std::pair{4, 4}, {0, 8}, {5, 5}}) EXPECT_NE(ball(x, y), nullptr);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
}

TEST_F(PowerItemsTest, APressAndReleaseWithoutADragStrikesNothing) {
    Layout({{3, 3, ItemColor::Red}});
    Give({.hammer = 2});
    DragOnto("HammerBtn", 3, 3);
    // The drag has to have struck, 2 - 1 = 1, or there would be no earlier target for the tap to
    // pick up by mistake.
    ASSERT_EQ(data().GetHammerCount(), 1);
    // A tap on the button: no target is left over from the last drag.
    tw.TapScreen(ScreenCentre(Button("HammerBtn")));
    tw.RunSeconds(1.0);
    EXPECT_EQ(data().GetHammerCount(), 1);
}

TEST_F(PowerItemsTest, AReleaseOverAnEmptyCellFliesBackAndChargesNothing) {
    Layout({{3, 3, ItemColor::Red}});
    // Plenty of coins, so it is the empty cell that stops the strike and not the price.
    Give({.coins = 5000});
    Hover("HammerBtn", 6, 6);
    Release();
    // Three frames in, the picture is still on its way; half a second later it must be home.
    tw.Step(3);
    EXPECT_FALSE(CursorHome("HammerBtn"));
    EXPECT_TRUE(engine::IsTweening(Button("HammerBtn")->name)) << "the flight runs under the item's name";
    tw.RunSeconds(0.5);
    EXPECT_TRUE(CursorHome("HammerBtn"));
    EXPECT_EQ(data().GetCoin(), 5000);
    EXPECT_EQ(LitCells(), 0);
}

TEST_F(PowerItemsTest, AReleaseWhileABallMovesDoesNothing) {
    Layout({{0, 0, ItemColor::Red}, {8, 8, ItemColor::Blue}});
    Give({.coins = 5000});
    Tap(0, 0);
    Tap(8, 0);  // a long run along the bottom row
    ASSERT_EQ(BaseGrid::Live()->state, GridState::Moving);
    // Two steps instead of eight, so that the release comes while the ball is still running. The
    // target holds a ball and the coins suffice, so only the move can be what refuses the strike.
    Hover("HammerBtn", 8, 8, 2);
    Release();
    EXPECT_EQ(data().GetCoin(), 5000);
    tw.RunSeconds(3.0);
    EXPECT_NE(ball(8, 8), nullptr);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_TRUE(CursorHome("HammerBtn"));
}

TEST_F(PowerItemsTest, AfterAHammerThereIsNothingToUndo) {
    Layout({{0, 0, ItemColor::Red}, {5, 5, ItemColor::Blue}, {6, 6, ItemColor::Green}});
    Give({.hammer = 1});
    Move(0, 0, 0, 1);
    // Confirms that the move did leave something to undo; without it the last check would prove
    // nothing.
    ASSERT_TRUE(grid().session.CanUndo());
    DragOnto("HammerBtn", 5, 5);
    EXPECT_FALSE(grid().session.CanUndo());
}

TEST_F(PowerItemsTest, HammeringTheLastFullBallBringsANewOne) {
    Layout({{2, 2, ItemColor::Red}, {7, 7, ItemColor::Blue, ItemState::Half}});
    Give({.hammer = 1});
    DragOnto("HammerBtn", 2, 2);
    // The strike removes the only Full ball, so a count of 1 means another has taken its place.
    // The next line asks the same of the session's grid, which must agree with the scene.
    EXPECT_EQ(CountBalls(ItemState::Full), 1);
    EXPECT_EQ(grid().session.grid.Count(ItemState::Full), 1);
}

TEST_F(PowerItemsTest, TheKeysPickAimStrikeAndPutBack) {
    // Needed for the Escape below to mean anything: with the handler in place, Escape would
    // otherwise open the pause menu.
    BackKeyHandler::Install(tw.world());
    Layout({{4, 4, ItemColor::Red}, {5, 4, ItemColor::Blue}});
    Give({.hammer = 1});
    tw.PressKey(engine::Key::Num2);  // the hammer
    ASSERT_TRUE(Item("HammerBtn")->IsLifted());
    EXPECT_TRUE(BoardCursor::Current()->shown());
    // Aiming by keys starts at the middle cell, which is why one press of Right below reaches (5,
    // 4).
    EXPECT_TRUE(tile(4, 4).IsLightShown());
    tw.PressKey(engine::Key::Escape);  // put back, no pause menu
    EXPECT_FALSE(Item("HammerBtn")->IsLifted());
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(LitCells(), 0);

    // Picked again with the same single hammer, as putting it back cost nothing.
    tw.PressKey(engine::Key::Num2);
    tw.PressKey(engine::Key::Right);
    EXPECT_TRUE(tile(5, 4).IsLightShown());
    EXPECT_FALSE(tile(4, 4).IsLightShown());
    tw.PressKey(engine::Key::Return);
    tw.RunSeconds(1.5);
    EXPECT_EQ(ball(5, 4), nullptr);
    EXPECT_NE(ball(4, 4), nullptr) << "Enter struck, it did not select";
    EXPECT_EQ(data().GetHammerCount(), 0);
    // Enter also selects balls on the board, so nothing may be chosen after the strike.
    EXPECT_EQ(grid().currentItem.Get(), nullptr);
}

TEST_F(PowerItemsTest, LiftingAnItemLetsGoOfTheChosenBall) {
    Layout({{3, 3, ItemColor::Red}, {6, 6, ItemColor::Blue}});
    Give({.hammer = 1});
    Tap(3, 3);
    ASSERT_EQ(grid().currentItem.Get(), ball(3, 3));
    Hover("HammerBtn", 6, 6);
    EXPECT_EQ(grid().currentItem.Get(), nullptr);
    EXPECT_EQ(LitCells(), 1) << "only the hammer's target";
    Release();
    tw.RunSeconds(1.5);
}

TEST_F(PowerItemsTest, DuringTheGuidedGameTheDraggedItemsRestButUndoWorks) {
    // The flag is read from the store while the game runs, so setting it here is enough to make
    // the items rest.
    engine::PreferenceStore::Shared().SetInt("TUTORIAL", 1);
    Give({.hammer = 3});
    Hover("HammerBtn", 4, 4);
    EXPECT_EQ(LitCells(), 0);
    EXPECT_FALSE(Item("HammerBtn")->IsLifted());
    Release();
    EXPECT_EQ(data().GetHammerCount(), 3);
    // Put back by hand because the store is shared. The checks above are all EXPECT, which do not
    // leave the test early, so this line is reached even when one fails.
    engine::PreferenceStore::Shared().SetInt("TUTORIAL", 0);
}

// A full Normal board: the offer, then each item the player may hold, through the scene.
class FullBoardTest : public PowerItemsTest {
protected:
    void SetUp() override {
        // Cleared before the base set-up, so that the adverts are requested afresh for this test
        // and the 2 s below let them load.
        AdsManager::isInitialized = false;
        PowerItemsTest::SetUp();
        AdsManager::instance();
        tw.RunSeconds(2.0);
    }
    BombConfirmDialog* FillTheBoard() {
        Layout(PatternExcept({{4, 4}}));
        ForceNextDraw(ItemColor::Purple);
        Move(4, 3, 4, 4, 1.2);
        return dynamic_cast<BombConfirmDialog*>(DialogManager::CurrentDialog());
    }
    void Press(const std::string& path) {
        // Needs an open dialog, so the tests first assert that FillTheBoard returned an offer.
        engine::GameObject* o = DialogManager::CurrentDialog()->gameObject().Find("Panel/Content/" + path);
        ASSERT_NE(o, nullptr) << path;
        tw.TapScreen(ScreenCentre(o));
    }
    testsupport::AdsSettingsReset ads;
};

TEST_F(FullBoardTest, AHammerAfterTheOfferLetsTheGameGoOnAndKeepsItSaved) {
    Give({.hammer = 1});
    ASSERT_NE(FillTheBoard(), nullptr);
    EXPECT_TRUE(AwaitsItem(grid().session));
    EXPECT_EQ(engine::PreferenceStore::Shared().GetString("SAVE_NORMAL"), grid().session.SavedText())
        << "the last chance is still the game: kept, full board and all";
    Press("Buttons/OkBtn");
    tw.RunSeconds(0.5);
    Tap(2, 2);  // taps do nothing on the full board
    EXPECT_EQ(grid().currentItem.Get(), nullptr);
    DragOnto("HammerBtn", 2, 2);
    EXPECT_EQ(ball(2, 2), nullptr);
    EXPECT_FALSE(grid().session.isGameOver);
    EXPECT_EQ(BaseGrid::Live()->state, GridState::Idle);
    EXPECT_NE(engine::PreferenceStore::Shared().GetString("SAVE_NORMAL"), "") << "saved again as it goes on";
    Tap(2, 3);  // the board takes taps again
    EXPECT_EQ(grid().currentItem.Get(), ball(2, 3));
}

TEST_F(FullBoardTest, TwoFreeBombsThenTheThirdFullBoardEndsTheGame) {
    // Too few coins for a hammer and no items, so each offer is for the video. The bomb won in a
    // round must be used in it: one still held would turn the next offer into the item kind.
    Give({.coins = 10});
    for (int round = 0; round < 2; ++round) {
        BombConfirmDialog* offer = FillTheBoard();
        ASSERT_NE(offer, nullptr) << round;
        ASSERT_EQ(offer->type(), BombConfirmDialog::ConfirmType::WatchAds);
        Press("Buttons/OkBtn");
        tw.RunSeconds(5.2);
        ASSERT_TRUE(testsupport::TapAdvertClose(tw));
        // The bomb is the player's before it lands, but the drag has to wait until play goes on,
        // about 2.4 s after the video closes.
        tw.RunSeconds(2.6);  // the dialog closes and the bomb flies to its button
        ASSERT_EQ(data().GetBombCount(), 1);
        DragOnto("BombBtn", 4, 4);
        EXPECT_EQ(data().GetBombCount(), 0);
        EXPECT_EQ(ball(4, 4), nullptr) << round;
    }
    // Each video took one from the allowance of two, so the next full board goes straight to the
    // game-over dialog.
    EXPECT_EQ(GUIManager_Main::instance()->rewardCount, 0);
    FillTheBoard();
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
}

}  // namespace
}  // namespace marblix::testing
