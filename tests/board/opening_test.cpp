// A new Normal game: the board, the opening and the colour draw.
#include <set>

#include "board_fixture.hpp"
#include "presentation/ball_look.hpp"
#include "presentation/color_symbols.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace marblix::testing {
namespace {

using OpeningTest = BoardTest;

// Follows the opening in two stretches that add up to kOpening: first to 0.30 s, when one ball has
// come, and then to the end, when the state turns from Preparing to Playing.
TEST_F(OpeningTest, OpensWithThreeHalfAndThreeFullInDistinctRowsColumnsAndColours) {
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
    tw.RunSeconds(0.30);
    EXPECT_EQ(CountBalls(ItemState::Half) + CountBalls(ItemState::Full), 1) << "the balls come one by one";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);

    tw.RunSeconds(kOpening - 0.30);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing);
    EXPECT_EQ(CountBalls(ItemState::Half), 3);
    EXPECT_EQ(CountBalls(ItemState::Full), 3);
    std::set<int> rows, columns;
    std::set<ItemColor> colours;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (BaseItem* b = ball(x, y)) {
                rows.insert(y);
                columns.insert(x);
                colours.insert(b->color);
                EXPECT_EQ(mirror(x, y), (MirrorCell{b->state(), b->color})) << "the mirror describes each ball";
            }
    // Six balls that give six different rows, columns and colours cannot share any of them; one
    // repeat would leave a set with five entries.
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(columns.size(), 6u);
    EXPECT_EQ(colours.size(), 6u);
    ASSERT_EQ(grid().smallList().size(), 3u);
    for (const TileLocation& t : grid().smallList()) EXPECT_EQ(ball(t.xCord, t.yCord)->state(), ItemState::Half);
    ASSERT_EQ(grid().nextColors().size(), 3u);
    EXPECT_EQ(GUIManager_Main::instance()->shownColors(), grid().nextColors()) << "the announced colours are on screen";
}

TEST_F(OpeningTest, TapsDuringTheOpeningAreIgnored) {
    // Late enough for some balls to be down, but before play starts. Each Full ball found is
    // tapped, and none may become the selected one.
    tw.RunSeconds(1.2);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (ball(x, y) && ball(x, y)->state() == ItemState::Full) Tap(x, y);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
}

TEST_F(OpeningTest, CellsAreNamedByColumnAndRow) {
    tw.RunSeconds(kOpening);
    EXPECT_EQ(tile(3, 5).gameObject().name, "3 - 5");
    EXPECT_EQ(tile(3, 5).location, TileLocation(3, 5));
}

TEST_F(OpeningTest, PlacingABallOnAHalfBallReplacesIt) {
    Layout({{4, 4, ItemColor::Blue, ItemState::Half}});
    BaseItem* half = ball(4, 4);
    // The handle turns false once its object is destroyed. The raw pointer cannot show that and
    // must not be dereferenced after the spawn.
    engine::Handle<BaseItem> halfHandle(half);
    tile(4, 4).SpawnItem(false, ItemColor::Red);
    EXPECT_FALSE(halfHandle) << "the Half ball is destroyed";
    ASSERT_NE(ball(4, 4), nullptr);
    EXPECT_EQ(ball(4, 4)->color, ItemColor::Red);
}

TEST_F(OpeningTest, EmptyingACellLeavesTheBallWhereItIs) {
    Layout({{2, 2, ItemColor::Green}});
    BaseItem* b = ball(2, 2);
    const engine::Vec3 at = b->transform().position();
    // Clearing the cell only cuts the link from tile to ball. The ball keeps its position and its
    // own link back to the tile, so the two sides disagree from here on.
    tile(2, 2).SetItem(nullptr, false);
    // One frame passes before the checks, so that a destruction or move put off to the next frame
    // would show.
    tw.Step();
    EXPECT_EQ(tile(2, 2).item(), nullptr);
    ASSERT_FALSE(b->IsDestroyed());
    EXPECT_EQ(b->transform().position(), at);
    EXPECT_EQ(b->GetTile(), &tile(2, 2)) << "the ball object itself is untouched";
}

TEST_F(OpeningTest, TheColourBlindSettingMarksEachBallWithItsSymbol) {
    Layout({{1, 1, ItemColor::Red}});
    BallLook* plain = ball(1, 1)->gameObject().GetComponent<BallLook>();
    EXPECT_FALSE(plain->symbol->gameObject().activeSelf());
    // The setting is switched on before the second ball is spawned; the first was checked while it
    // was still off.
    SetColorSymbolsEnabled(true);
    BaseItem* marked = tile(2, 2).SpawnItem(false, ItemColor::Red);
    BallLook* look = marked->gameObject().GetComponent<BallLook>();
    EXPECT_TRUE(look->symbol->gameObject().activeSelf());
    EXPECT_NE(look->symbol->sprite, nullptr);
}

// The blocks end the first world before the second is built. The tall screen has the aspect 1080 /
// 2160 = 0.5 against 0.5625 in the design, which gives 0.889; the tablet's 0.75 is wider and keeps
// 1.
TEST(BoardFit, ANarrowScreenShrinksTheBoardAndAWideOneKeepsIt) {
    RegisterContent();
    {
        testsupport::TestWorld tall(1080, 2160);
        tall.LoadScene("Normal");
        EXPECT_NEAR(GridManager::instance()->GetGrid()->transform().localScale.x, 0.5f / 0.5625f, 1e-4);
    }
    {
        testsupport::TestWorld tablet(1536, 2048);
        tablet.LoadScene("Normal");
        EXPECT_FLOAT_EQ(GridManager::instance()->GetGrid()->transform().localScale.x, 1.0f);
    }
}

}  // namespace
}  // namespace marblix::testing
