/*
 * Checks how one turn changes the ball board, from the legality of a move to points, coins and the
 * end of the game. Tests set up a board by hand or from a seed, call PlayMove and compare the
 * TurnResult with the RulesGame it changed. A line at the destination ends the turn early;
 * otherwise waiting Half balls grow, new ones are announced and lines made by the growth vanish.
 * The counts in draw, the colours in nextColors and the cells in smallList carry over between
 * turns, so a hand-built game must fill in those its turn relies on.
 */
#include "board/rules/rules_game.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace marblix {
namespace {

// A full board in which no two neighbours on any axis share a colour, so nothing lines up.
RulesGame PatternGame() {
    RulesGame game;
    // One step along a row shifts the colour number by 1, up a column by 2, and along the
    // diagonals by 3 or 1. None of these is a multiple of 6, so neighbours always differ.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) game.board.Set({x, y}, ItemState::Full, static_cast<ItemColor>((x + 2 * y) % 6));
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    return game;
}

// A Half ball lives in two places, its board cell and smallList. Writing both here keeps them in
// step, as a turn expects.
void SetHalf(RulesGame& game, TileLocation cell, ItemColor color) {
    game.board.Set(cell, ItemState::Half, color);
    game.smallList.push_back(cell);
}

// Forces the colour draw to give `color` next.
void ForceNextDraw(RulesGame& game, ItemColor color) {
    // The draw favours colours that were handed out least. With five counts at 1 and one at 0 a
    // single candidate is left, but only for the first draw, after which all counts are level
    // again.
    game.draw.itemsCount = {1, 1, 1, 1, 1, 1};
    game.draw.itemsCount[static_cast<std::size_t>(color)] = 0;
}

TEST(RulesGame, OpeningHasThreeHalfAndThreeFullInDistinctRowsColumnsAndColours) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random random(seed);
        RulesGame game;
        game.StartGame(random);
        std::set<int> rows, columns;
        std::set<ItemColor> colours;
        std::vector<TileLocation> halves;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const MirrorCell& cell = game.board.At({x, y});
                if (cell.IsEmpty()) continue;
                rows.insert(y);
                columns.insert(x);
                colours.insert(cell.color);
                if (cell.IsHalf()) halves.push_back({x, y});
            }
        // Three Half and three Full balls make six, so a set of size 6 below means that no row,
        // column or colour occurs twice.
        EXPECT_EQ(game.board.Count(ItemState::Half), 3);
        EXPECT_EQ(game.board.Count(ItemState::Full), 3);
        EXPECT_EQ(rows.size(), 6u);
        EXPECT_EQ(columns.size(), 6u);
        EXPECT_EQ(colours.size(), 6u);
        ASSERT_EQ(game.smallList.size(), 3u);
        for (const TileLocation& cell : game.smallList) EXPECT_TRUE(game.board.At(cell).IsHalf());
        const std::set<ItemColor> next(game.nextColors.begin(), game.nextColors.end());
        EXPECT_EQ(next.size(), 3u) << "after six draws the next three are three different colours";
        EXPECT_EQ(game.point, 0);
        EXPECT_FALSE(game.isGameOver);
    }
}

TEST(RulesGame, NoRouteOrIllegalMoveChangesNothing) {
    engine::Random random(3);
    RulesGame game = PatternGame();
    // The two holes lie in opposite corners with Full balls all around, so a ball beside the first
    // can never reach the second. That separates NoRoute, a legal move without a path, from
    // Rejected, where the source or destination itself is wrong.
    game.board.Clear({0, 0});
    game.board.Clear({8, 8});
    const RulesGame before = game;

    EXPECT_EQ(game.PlayMove({1, 0}, {8, 8}, random).outcome, TurnOutcome::NoRoute);
    EXPECT_EQ(game.PlayMove({0, 0}, {8, 8}, random).outcome, TurnOutcome::Rejected);  // no ball to move
    EXPECT_EQ(game.PlayMove({1, 0}, {2, 0}, random).outcome, TurnOutcome::Rejected);  // onto a Full ball
    EXPECT_EQ(game.PlayMove({1, 0}, {9, 0}, random).outcome, TurnOutcome::Rejected);
    // The draw counts are compared too, because a refused move must not use up a colour and so
    // alter later turns.
    EXPECT_EQ(game.board, before.board);
    EXPECT_EQ(game.smallList, before.smallList);
    EXPECT_EQ(game.draw, before.draw);
}

TEST(RulesGame, LineAtTheDestinationVanishesAndNothingGrowsOrAppears) {
    engine::Random random(11);
    RulesGame game;
    for (int x = 0; x < 4; ++x) game.board.Set({x, 0}, ItemState::Full, ItemColor::Blue);
    // This ball drops three cells to (4, 0) and becomes the fifth of the row, which is the
    // shortest line that vanishes.
    game.board.Set({4, 3}, ItemState::Full, ItemColor::Blue);
    SetHalf(game, {7, 7}, ItemColor::Red);
    SetHalf(game, {6, 6}, ItemColor::Green);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};

    const TurnResult result = game.PlayMove({4, 3}, {4, 0}, random);
    EXPECT_EQ(result.outcome, TurnOutcome::Matched);
    EXPECT_GE(result.route.size(), 3u);
    EXPECT_EQ(result.route.back(), (TileLocation{4, 0}));
    ASSERT_EQ(result.groups.size(), 1u);
    EXPECT_EQ(result.groups[0].size(), 5u);
    EXPECT_EQ(result.points, 2);
    EXPECT_EQ(game.point, 2);
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.board.At({x, 0}).IsEmpty());
    EXPECT_TRUE(game.board.At({7, 7}).IsHalf());
    EXPECT_TRUE(game.board.At({6, 6}).IsHalf());
    EXPECT_EQ(game.board.Count(ItemState::Half), 2);
    EXPECT_EQ(game.board.Count(ItemState::Full), 0);
    EXPECT_EQ(game.smallList.size(), 2u);
    EXPECT_TRUE(result.announced.empty());
    ASSERT_EQ(result.coins.size(), 1u);
    // Five cells earn either no coin or one, so the gold is checked against the number of coins
    // planned instead of a fixed sum.
    EXPECT_LE(result.coins[0].size(), 1u);
    EXPECT_EQ(game.collectedGold, GameConfig::COIN_VALUE * static_cast<int>(result.coins[0].size()));
}

TEST(RulesGame, MoveOntoAHalfBallDestroysItInsteadOfGrowingIt) {
    engine::Random random(12);
    RulesGame game;
    game.board.Set({0, 0}, ItemState::Full, ItemColor::Yellow);
    // This ball is in smallList when the move lands on it. Its entry has to go as well, or the
    // cell would still be treated as a Half ball due to grow.
    SetHalf(game, {1, 0}, ItemColor::Purple);
    SetHalf(game, {5, 5}, ItemColor::Orange);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};

    const TurnResult result = game.PlayMove({0, 0}, {1, 0}, random);
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    EXPECT_TRUE(result.landedOnHalf);
    EXPECT_EQ(game.board.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Yellow}));
    EXPECT_EQ(game.board.At({5, 5}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
    EXPECT_EQ(game.board.Count(ItemState::Full), 2) << "the moved ball and the one Half ball that grew";
    EXPECT_EQ(game.board.Count(ItemState::Half), 3);
    EXPECT_EQ(result.announced.size(), 3u);
    // The list is replaced, not extended: grown and destroyed balls leave it and the new cells
    // stay in announced order. That order also ties cell i to colour i of the old nextColors.
    EXPECT_EQ(game.smallList, result.announced);
    const ItemColor announcedColours[] = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(game.board.At(result.announced[i]).color, announcedColours[i]);
}

TEST(RulesGame, TwoFreeCellsGetTheFirstTwoAnnouncedColours) {
    engine::Random random(13);
    RulesGame game = PatternGame();
    // The move fills (1, 0) but empties (2, 0), so two cells are free again when the new balls are
    // placed.
    game.board.Clear({0, 0});
    game.board.Clear({1, 0});
    const ColorDraw drawBefore = game.draw;

    const TurnResult result = game.PlayMove({2, 0}, {1, 0}, random);
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.announced.size(), 2u);
    EXPECT_EQ(game.board.At(result.announced[0]), (MirrorCell{ItemState::Half, ItemColor::Red}));
    EXPECT_EQ(game.board.At(result.announced[1]), (MirrorCell{ItemState::Half, ItemColor::Green}));
    EXPECT_EQ(game.board.CountFree(), 0);
    // Half balls may take up the last free cells without ending the game.
    EXPECT_FALSE(game.isGameOver);
    // Three new colours were drawn; the unused announced colour is gone.
    int drawn = 0;
    // Summing the differences over all colours gives the number of draws, whichever colours came
    // up.
    for (int c = 0; c < 6; ++c) drawn += game.draw.itemsCount[c] - drawBefore.itemsCount[c];
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(game.nextColors.size(), 3u);
}

TEST(RulesGame, LastFreeCellGetsAFullBallThatMayStillMakeALine) {
    struct Case {
        const char* name;
        bool orangeColumn;
        TurnOutcome outcome;
    };
    for (const Case& c : {Case{"line", true, TurnOutcome::Grown}, Case{"no line", false, TurnOutcome::GameOver}}) {
        engine::Random random(14);
        RulesGame game = PatternGame();
        // Moving (1, 0) into the only hole makes (1, 0) the last free cell. The ball put there is
        // Full at once, and its colour comes from a new draw, not from nextColors, which holds no
        // Orange.
        game.board.Clear({0, 0});
        // Cells (1, 1) to (1, 4) plus the ball landing on (1, 0) make five in the column. The
        // outcome is then Grown, not Matched, since the line does not come from the moved ball.
        if (c.orangeColumn)
            for (int y = 1; y <= 4; ++y) game.board.Set({1, y}, ItemState::Full, ItemColor::Orange);
        game.board.Set({1, 5}, ItemState::Full, ItemColor::Red);  // keeps the line at five
        ForceNextDraw(game, ItemColor::Orange);

        const TurnResult result = game.PlayMove({1, 0}, {0, 0}, random);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        ASSERT_TRUE(result.lastCell.has_value()) << c.name;
        EXPECT_EQ(*result.lastCell, (TileLocation{1, 0}));
        EXPECT_TRUE(result.announced.empty());
        EXPECT_EQ(game.isGameOver, !c.orangeColumn) << c.name;
        if (c.orangeColumn) {
            ASSERT_EQ(result.groups.size(), 1u);
            EXPECT_EQ(result.points, 2);
            for (int y = 0; y <= 4; ++y) EXPECT_TRUE(game.board.At({1, y}).IsEmpty());
        } else {
            EXPECT_EQ(game.board.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
            EXPECT_EQ(game.board.CountFree(), 0);
        }
    }
}

TEST(RulesGame, FullBoardWithoutLineEndsTheGame) {
    engine::Random random(15);
    RulesGame game = PatternGame();
    std::vector<MatchGroup> groups;
    // The list starts with an entry so that the test can tell a Respawn that empties it from one
    // that merely adds nothing.
    std::vector<ScorePosition> scores{ScorePosition({}, 2, ItemColor::Red)};
    bool over = false;
    game.Respawn(groups, scores, over, random);
    EXPECT_TRUE(over);
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(groups.empty());
}

TEST(RulesGame, LineThroughTwoGrownBallsIsFoundTwiceAndScoredTwice) {
    engine::Random random(16);
    RulesGame game;
    for (int x = 0; x < 3; ++x) game.board.Set({x, 8}, ItemState::Full, ItemColor::Blue);
    SetHalf(game, {3, 8}, ItemColor::Blue);
    SetHalf(game, {4, 8}, ItemColor::Blue);
    // This ball has no part in the line; moving it only sets off the growth.
    game.board.Set({0, 0}, ItemState::Full, ItemColor::Red);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Yellow};

    const TurnResult result = game.PlayMove({0, 0}, {1, 0}, random);
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.groups.size(), 2u);
    // The search runs once for each grown ball, in smallList order, and puts that ball first in
    // its group. Both groups hold the same five cells, so 2 points are counted twice.
    EXPECT_EQ(result.groups[0][0], (TileLocation{3, 8}));
    EXPECT_EQ(result.groups[1][0], (TileLocation{4, 8}));
    ASSERT_EQ(result.scores.size(), 2u);
    EXPECT_EQ(result.points, 4);
    EXPECT_EQ(game.point, 4);
    // This holds for every seed because the new balls were placed while the row was still
    // occupied. Announcing after the clearing could put a Half ball into one of these cells.
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.board.At({x, 8}).IsEmpty());
    EXPECT_EQ(result.announced.size(), 3u) << "new balls are announced before the lines vanish";
    EXPECT_EQ(result.coins.size(), 2u);
}

TEST(RulesGame, GrownLineOnAFullBoardVanishesWithoutPoints) {
    engine::Random random(17);
    RulesGame game = PatternGame();
    for (int x = 0; x < 4; ++x) game.board.Set({x, 8}, ItemState::Full, ItemColor::Blue);
    game.board.Set({4, 8}, ItemState::Half, ItemColor::Blue);
    game.smallList = {TileLocation{4, 8}};
    // Once (1, 0) has moved here and the last ball has landed on (1, 0), the board is full while
    // the grown line is still waiting to vanish.
    game.board.Clear({0, 0});
    ForceNextDraw(game, ItemColor::Orange);

    const TurnResult result = game.PlayMove({1, 0}, {0, 0}, random);
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.groups.size(), 1u);
    // The score is dropped but the group is kept, so the line still clears. A line made by the
    // last ball itself does score, as the orange column above shows.
    EXPECT_TRUE(result.scores.empty());
    EXPECT_EQ(result.points, 0);
    EXPECT_FALSE(game.isGameOver) << "the vanished line frees cells, so play goes on";
    EXPECT_EQ(game.board.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.board.At({x, 8}).IsEmpty());
}

TEST(RulesGame, CoinsPerGroupSize) {
    engine::Random random(18);
    for (int n = 5; n <= 9; ++n) {
        std::set<int> counts;
        for (int trial = 0; trial < 200; ++trial) {
            MatchGroup group;
            for (int x = 0; x < n; ++x) group.push_back({x, 0});
            const CoinPlan plan = PlanCoins(group, random);
            counts.insert(static_cast<int>(plan.size()));
            std::set<int> cells;
            for (std::size_t k = 0; k < plan.size(); ++k) {
                // The group lies in row 0, so the x coordinate alone tells its cells apart.
                cells.insert(plan[k].cell.xCord);
                EXPECT_FLOAT_EQ(plan[k].waitTime, 0.5f + 0.25f * static_cast<float>(k));
            }
            EXPECT_EQ(cells.size(), plan.size()) << "never two coins on one cell";
        }
        // Both counts must turn up within the 200 trials: 0 and 1 coins for five cells, 4 and 5
        // for nine.
        EXPECT_EQ(counts, (std::set<int>{n - 5, n - 4})) << n << " cells";
    }
    MatchGroup four{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(PlanCoins(four, random).empty());
}

TEST(RulesGame, CheckAfterUseItemKeepsAMovableBall) {
    engine::Random random(19);
    RulesGame game;
    SetHalf(game, {2, 2}, ItemColor::Red);
    // With only a Half ball left the player would have nothing to move, so a Full ball is added
    // and its cell returned.
    const auto placed = game.CheckAfterUseItem(random);
    ASSERT_TRUE(placed.has_value());
    EXPECT_TRUE(game.board.At(*placed).IsFull());
    EXPECT_FALSE(game.CheckAfterUseItem(random).has_value()) << "a Full ball exists now";
    EXPECT_EQ(game.board.Count(ItemState::Full), 1);
}

TEST(RulesGame, LoadedGameAnnouncesItsHalfBallsAndDrawsFreshColours) {
    engine::Random random(20);
    const SavedGameRead read = ReadSavedGame(kTutorialPreset, GameMode::Normal);
    ASSERT_TRUE(read);
    RulesGame game;
    game.LoadSavedGame(*read.game, random);
    EXPECT_EQ(game.board, read.game->ToMirrorGrid());
    EXPECT_EQ(std::vector<TileLocation>(game.smallList.begin(), game.smallList.end()), read.game->smallList);
    EXPECT_EQ(game.point, 0);
    EXPECT_EQ(std::set<ItemColor>(game.nextColors.begin(), game.nextColors.end()).size(), 3u);
    // Writing the loaded game back must give the same text, so loading may not lose or reorder
    // anything the format holds.
    EXPECT_EQ(WriteSavedGame(game.Save(), GameMode::Normal), kTutorialPreset);
}

// A full game played with a fixed generator is the same game every time.
std::vector<std::string> PlayRandomGame(std::uint64_t seed) {
    // One generator serves both the choice of moves and the game's own draws. A single extra draw
    // inside a turn therefore shifts everything after it.
    engine::Random random(seed);
    RulesGame game;
    game.StartGame(random);
    std::vector<std::string> boards;
    TurnResult result;
    for (int turn = 0; turn < 500 && !game.isGameOver; ++turn) {
        const CellList free = game.board.GetFreeList();
        std::vector<TileLocation> full;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (game.board.At({x, y}).IsFull()) full.push_back({x, y});
        // Without this stop the range below would be empty and its result could not be a valid
        // index.
        if (full.empty() || free.empty()) break;
        const TileLocation from = full[static_cast<std::size_t>(random.Range(0, static_cast<int>(full.size())))];
        const TileLocation to = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
        game.PlayMove(from, to, random, result);
        // Turns without a route are recorded too, so the same board can appear several times in a
        // row.
        boards.push_back(WriteSavedGame(game.Save(), GameMode::Normal));
    }
    return boards;
}

TEST(RulesGame, SameSeedSameGame) {
    const auto a = PlayRandomGame(99);
    // A minimum length keeps the comparison below from passing on two empty or very short games.
    EXPECT_GT(a.size(), 10u);
    EXPECT_EQ(a, PlayRandomGame(99));
    EXPECT_NE(a, PlayRandomGame(100));
}

}  // namespace
}  // namespace marblix
