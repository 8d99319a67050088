#include "rules/play_session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/item_turns.hpp"

namespace marblix {
namespace {

// A full board in which no two neighbours on any axis share a colour, so nothing lines up.
PlaySession PatternGame() {
    PlaySession game;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) game.grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>((x + 2 * y) % 6));
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    return game;
}

void SetHalf(PlaySession& game, TileLocation cell, ItemColor color) {
    game.grid.Set(cell, ItemState::Half, color);
    game.smallList.push_back(cell);
}

// Forces the colour draw to give `color` next.
void ForceNextDraw(PlaySession& game, ItemColor color) {
    game.draw.itemsCount = {1, 1, 1, 1, 1, 1};
    game.draw.itemsCount[static_cast<std::size_t>(color)] = 0;
}

TEST(PlaySession, OpeningHasThreeHalfAndThreeFullInDistinctRowsColumnsAndColours) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        PlaySession game(seed);
        game.NewGame();
        std::set<int> rows, columns;
        std::set<ItemColor> colours;
        std::vector<TileLocation> halves;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const MirrorCell& cell = game.grid.At({x, y});
                if (cell.IsEmpty()) continue;
                rows.insert(y);
                columns.insert(x);
                colours.insert(cell.color);
                if (cell.IsHalf()) halves.push_back({x, y});
            }
        EXPECT_EQ(game.grid.Count(ItemState::Half), 3);
        EXPECT_EQ(game.grid.Count(ItemState::Full), 3);
        EXPECT_EQ(rows.size(), 6u);
        EXPECT_EQ(columns.size(), 6u);
        EXPECT_EQ(colours.size(), 6u);
        ASSERT_EQ(game.smallList.size(), 3u);
        for (const TileLocation& cell : game.smallList) EXPECT_TRUE(game.grid.At(cell).IsHalf());
        const std::set<ItemColor> next(game.nextColors.begin(), game.nextColors.end());
        EXPECT_EQ(next.size(), 3u) << "after six draws the next three are three different colours";
        EXPECT_EQ(game.score, 0);
        EXPECT_FALSE(game.isGameOver);
    }
}

TEST(PlaySession, NoRouteOrIllegalMoveChangesNothing) {
    PlaySession game = PatternGame();
    game.grid.Clear({0, 0});
    game.grid.Clear({8, 8});
    const PlaySession before = game;

    EXPECT_EQ(game.Move({1, 0}, {8, 8}).outcome, TurnOutcome::NoRoute);
    EXPECT_EQ(game.Move({0, 0}, {8, 8}).outcome, TurnOutcome::Rejected);  // no ball to move
    EXPECT_EQ(game.Move({1, 0}, {2, 0}).outcome, TurnOutcome::Rejected);  // onto a Full ball
    EXPECT_EQ(game.Move({1, 0}, {9, 0}).outcome, TurnOutcome::Rejected);
    EXPECT_EQ(game.grid, before.grid);
    EXPECT_EQ(game.smallList, before.smallList);
    EXPECT_EQ(game.draw, before.draw);
}

TEST(PlaySession, LineAtTheDestinationVanishesAndNothingGrowsOrAppears) {
    PlaySession game;
    for (int x = 0; x < 4; ++x) game.grid.Set({x, 0}, ItemState::Full, ItemColor::Blue);
    game.grid.Set({4, 3}, ItemState::Full, ItemColor::Blue);
    SetHalf(game, {7, 7}, ItemColor::Red);
    SetHalf(game, {6, 6}, ItemColor::Green);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};

    const TurnResult result = game.Move({4, 3}, {4, 0});
    EXPECT_EQ(result.outcome, TurnOutcome::Matched);
    EXPECT_GE(result.route.size(), 3u);
    EXPECT_EQ(result.route.back(), (TileLocation{4, 0}));
    ASSERT_EQ(result.vanished.size(), 1u);
    EXPECT_EQ(result.vanished[0].cells.size(), 5u);
    EXPECT_EQ(result.points, 2);
    EXPECT_EQ(game.score, 2);
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.grid.At({x, 0}).IsEmpty());
    EXPECT_TRUE(game.grid.At({7, 7}).IsHalf());
    EXPECT_TRUE(game.grid.At({6, 6}).IsHalf());
    EXPECT_EQ(game.grid.Count(ItemState::Half), 2);
    EXPECT_EQ(game.grid.Count(ItemState::Full), 0);
    EXPECT_EQ(game.smallList.size(), 2u);
    EXPECT_TRUE(result.announced.empty());
    EXPECT_LE(result.vanished[0].coins.size(), 1u);
    EXPECT_EQ(result.coins, GameConfig::COIN_VALUE * static_cast<int>(result.vanished[0].coins.size()));
    EXPECT_EQ(game.collectedGold, result.coins);
    EXPECT_TRUE(game.history.empty()) << "a vanished line cannot be taken back";
}

TEST(PlaySession, MoveOntoAHalfBallDestroysItInsteadOfGrowingIt) {
    PlaySession game;
    game.grid.Set({0, 0}, ItemState::Full, ItemColor::Yellow);
    SetHalf(game, {1, 0}, ItemColor::Purple);
    SetHalf(game, {5, 5}, ItemColor::Orange);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};

    const TurnResult result = game.Move({0, 0}, {1, 0});
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    EXPECT_TRUE(result.landedOnHalf);
    EXPECT_EQ(game.grid.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Yellow}));
    EXPECT_EQ(game.grid.At({5, 5}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
    EXPECT_EQ(game.grid.Count(ItemState::Full), 2) << "the moved ball and the one Half ball that grew";
    EXPECT_EQ(game.grid.Count(ItemState::Half), 3);
    EXPECT_EQ(result.announced.size(), 3u);
    EXPECT_EQ(game.smallList, result.announced);
    const ItemColor announcedColours[] = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(game.grid.At(result.announced[i]).color, announcedColours[i]);
}

TEST(PlaySession, TwoFreeCellsGetTheFirstTwoAnnouncedColours) {
    PlaySession game = PatternGame();
    game.grid.Clear({0, 0});
    game.grid.Clear({1, 0});
    const ColorDraw drawBefore = game.draw;

    const TurnResult result = game.Move({2, 0}, {1, 0});
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.announced.size(), 2u);
    EXPECT_EQ(game.grid.At(result.announced[0]), (MirrorCell{ItemState::Half, ItemColor::Red}));
    EXPECT_EQ(game.grid.At(result.announced[1]), (MirrorCell{ItemState::Half, ItemColor::Green}));
    EXPECT_EQ(game.grid.CountFree(), 0);
    EXPECT_FALSE(game.isGameOver);
    // Three new colours were drawn; the unused announced colour is gone.
    int drawn = 0;
    for (int c = 0; c < 6; ++c) drawn += game.draw.itemsCount[c] - drawBefore.itemsCount[c];
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(game.nextColors.size(), 3u);
}

TEST(PlaySession, LastFreeCellGetsAFullBallThatMayStillMakeALine) {
    struct Case {
        const char* name;
        bool orangeColumn;
        TurnOutcome outcome;
    };
    for (const Case& c : {Case{"line", true, TurnOutcome::Grown}, Case{"no line", false, TurnOutcome::GameOver}}) {
        PlaySession game = PatternGame();
        game.grid.Clear({0, 0});
        if (c.orangeColumn)
            for (int y = 1; y <= 4; ++y) game.grid.Set({1, y}, ItemState::Full, ItemColor::Orange);
        game.grid.Set({1, 5}, ItemState::Full, ItemColor::Red);  // keeps the line at five
        ForceNextDraw(game, ItemColor::Orange);

        const TurnResult result = game.Move({1, 0}, {0, 0});
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        ASSERT_TRUE(result.lastCell.has_value()) << c.name;
        EXPECT_EQ(*result.lastCell, (TileLocation{1, 0}));
        EXPECT_TRUE(result.announced.empty());
        EXPECT_EQ(game.isGameOver, !c.orangeColumn) << c.name;
        if (c.orangeColumn) {
            ASSERT_EQ(result.vanished.size(), 1u);
            EXPECT_EQ(result.points, 2);
            for (int y = 0; y <= 4; ++y) EXPECT_TRUE(game.grid.At({1, y}).IsEmpty());
        } else {
            EXPECT_EQ(game.grid.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
            EXPECT_EQ(game.grid.CountFree(), 0);
        }
    }
}

TEST(PlaySession, LineThroughTwoGrownBallsVanishesScoresAndPaysOnce) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        PlaySession game(16, mode);
        for (int x = 0; x < 3; ++x) game.grid.Set({x, 8}, ItemState::Full, ItemColor::Blue);
        SetHalf(game, {3, 8}, ItemColor::Blue);
        SetHalf(game, {4, 8}, ItemColor::Blue);
        game.grid.Set({0, 0}, ItemState::Full, ItemColor::Red);
        game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Yellow};
        game.elapsedTime = 50;

        const TurnResult result = game.Move({0, 0}, {1, 0});
        EXPECT_EQ(result.outcome, TurnOutcome::Grown);
        EXPECT_EQ(result.grown.size(), 2u);
        ASSERT_EQ(result.vanished.size(), 1u);
        EXPECT_EQ(result.vanished[0].cells[0], (TileLocation{3, 8}));
        EXPECT_EQ(result.points, 2);
        EXPECT_EQ(game.score, 2);
        EXPECT_EQ(game.collectedGold, result.coins);
        EXPECT_LE(result.coins, GameConfig::COIN_VALUE);
        for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.grid.At({x, 8}).IsEmpty());
        EXPECT_EQ(result.announced.size(), 3u) << "new balls are announced before the lines vanish";
        EXPECT_FLOAT_EQ(result.timeBonus, mode == GameMode::Arcade ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(game.elapsedTime, mode == GameMode::Arcade ? 45.0f : 50.0f);
    }
}

TEST(PlaySession, TwoGrownBallsWhoseLinesShareACellBothVanishAndBothScore) {
    PlaySession game(16, GameMode::Normal);
    // A row through one grown ball and a column through another, crossing at (4, 8).
    for (int x = 1; x < 5; ++x) game.grid.Set({x, 8}, ItemState::Full, ItemColor::Blue);
    for (int y = 5; y < 8; ++y) game.grid.Set({4, y}, ItemState::Full, ItemColor::Blue);
    SetHalf(game, {0, 8}, ItemColor::Blue);
    SetHalf(game, {4, 4}, ItemColor::Blue);
    game.grid.Set({0, 0}, ItemState::Full, ItemColor::Red);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Yellow};

    const TurnResult result = game.Move({0, 0}, {1, 0});
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.vanished.size(), 2u) << "the shared cell does not make the second line a copy of the first";
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.grid.At({x, 8}).IsEmpty()) << x;
    for (int y = 4; y < 9; ++y) EXPECT_TRUE(game.grid.At({4, y}).IsEmpty()) << y;
    int points = 0, coins = 0;
    for (const VanishedGroup& g : result.vanished) {
        EXPECT_EQ(g.cells.size(), 5u);
        EXPECT_GT(g.score.score, 0);
        points += g.score.score;
        coins += GameConfig::COIN_VALUE * static_cast<int>(g.coins.size());
    }
    EXPECT_EQ(result.points, points);
    EXPECT_EQ(game.score, points);
    EXPECT_EQ(result.coins, coins);
    EXPECT_EQ(game.collectedGold, coins);
}

TEST(PlaySession, GrownLineOnAFullBoardVanishesWithItsPoints) {
    PlaySession game = PatternGame();
    for (int x = 0; x < 4; ++x) game.grid.Set({x, 8}, ItemState::Full, ItemColor::Blue);
    game.grid.Set({4, 8}, ItemState::Half, ItemColor::Blue);
    game.smallList = {TileLocation{4, 8}};
    game.grid.Clear({0, 0});
    ForceNextDraw(game, ItemColor::Orange);

    const TurnResult result = game.Move({1, 0}, {0, 0});
    EXPECT_EQ(result.outcome, TurnOutcome::Grown);
    ASSERT_EQ(result.vanished.size(), 1u);
    EXPECT_EQ(result.points, 2);
    EXPECT_EQ(game.score, 2);
    EXPECT_FALSE(game.isGameOver) << "the vanished line frees cells, so play goes on";
    EXPECT_EQ(game.grid.At({1, 0}), (MirrorCell{ItemState::Full, ItemColor::Orange}));
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(game.grid.At({x, 8}).IsEmpty());
}

TEST(PlaySession, CoinsPerGroupSize) {
    Dice random(18);
    for (int n = 5; n <= 9; ++n) {
        std::set<int> counts;
        for (int trial = 0; trial < 200; ++trial) {
            MatchGroup group;
            for (int x = 0; x < n; ++x) group.push_back({x, 0});
            const CoinPlan plan = PlanCoins(group, random);
            counts.insert(static_cast<int>(plan.size()));
            std::set<int> cells;
            for (std::size_t k = 0; k < plan.size(); ++k) {
                cells.insert(plan[k].cell.xCord);
                EXPECT_FLOAT_EQ(plan[k].waitTime, 0.5f + 0.25f * static_cast<float>(k));
            }
            EXPECT_EQ(cells.size(), plan.size()) << "never two coins on one cell";
        }
        EXPECT_EQ(counts, (std::set<int>{n - 5, n - 4})) << n << " cells";
    }
    MatchGroup four{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(PlanCoins(four, random).empty());
}

TEST(PlaySession, CheckAfterUseItemKeepsAMovableBall) {
    PlaySession game(19);
    SetHalf(game, {2, 2}, ItemColor::Red);
    TurnResult result;
    ASSERT_TRUE(game.BeginTurn(result, PowerItemID::Hammer));
    game.CheckAfterUseItem(result);
    ASSERT_TRUE(result.spawned.has_value());
    EXPECT_TRUE(game.grid.At(*result.spawned).IsFull());
    game.BeginTurn(result, PowerItemID::Hammer);
    game.CheckAfterUseItem(result);
    EXPECT_FALSE(result.spawned.has_value()) << "a Full ball exists now";
    EXPECT_EQ(game.grid.Count(ItemState::Full), 1);
}

TEST(PlaySession, LoadedGameAnnouncesItsHalfBallsAndDrawsFreshColours) {
    const SavedGameRead read = ReadSavedGame(kTutorialPreset, GameMode::Normal);
    ASSERT_TRUE(read);
    PlaySession game(20);
    game.Load(*read.game);
    EXPECT_EQ(game.grid, read.game->ToMirrorGrid());
    EXPECT_EQ(std::vector<TileLocation>(game.smallList.begin(), game.smallList.end()), read.game->smallList);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(std::set<ItemColor>(game.nextColors.begin(), game.nextColors.end()).size(), 3u);
    EXPECT_EQ(WriteSavedGame(game.Save(), GameMode::Normal), kTutorialPreset);
}

// A board saved full is a game at its end: in Normal it still awaits an item (the last chance),
// one free cell is an ordinary game.
TEST(PlaySession, AFullBoardLoadsAsAGameAtItsLastChance) {
    struct Row {
        const char* name;
        int freeCells;
        GameMode mode;
        bool over, awaitsItem;
    };
    for (const Row& r :
         {Row{"full Normal", 0, GameMode::Normal, true, true}, Row{"one free cell", 1, GameMode::Normal, false, false},
          Row{"full Arcade", 0, GameMode::Arcade, true, false}}) {
        SCOPED_TRACE(r.name);
        MirrorGrid grid;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (y * 9 + x >= r.freeCells)
                    grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>((x + 2 * y) % 6));
        PlaySession game(3, r.mode);
        game.Load(SavedGame::FromMirrorGrid(grid, 300));
        EXPECT_EQ(game.isGameOver, r.over);
        EXPECT_EQ(AwaitsItem(game), r.awaitsItem);
        EXPECT_EQ(game.score, 300);
    }
}

// A full game played with a fixed generator is the same game every time.
std::vector<std::string> PlayRandomGame(std::uint64_t seed) {
    Dice random(seed);
    PlaySession game(seed);
    game.NewGame();
    std::vector<std::string> boards;
    TurnResult result;
    for (int turn = 0; turn < 500 && !game.isGameOver; ++turn) {
        const CellList free = game.grid.GetFreeList();
        std::vector<TileLocation> full;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (game.grid.At({x, y}).IsFull()) full.push_back({x, y});
        if (full.empty() || free.empty()) break;
        const TileLocation from = full[static_cast<std::size_t>(random.Range(0, static_cast<int>(full.size())))];
        const TileLocation to = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
        game.Move(from, to, result);
        boards.push_back(WriteSavedGame(game.Save(), GameMode::Normal));
    }
    return boards;
}

TEST(PlaySession, SameSeedSameGame) {
    const auto a = PlayRandomGame(99);
    EXPECT_GT(a.size(), 10u);
    EXPECT_EQ(a, PlayRandomGame(99));
    EXPECT_NE(a, PlayRandomGame(100));
}

// The longest run of Full balls of the moved ball's colour through to_ on any axis, after the move.
int LongestRunAfter(const MirrorGrid& grid, TileLocation from_, TileLocation to_) {
    const MirrorCell ball = grid.At(from_);
    int best = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int run = 1;
        for (const int sign : {1, -1})
            for (TileLocation c{to_.xCord + sign * dx, to_.yCord + sign * dy};
                 IsOnBoard(c) && c != from_ && grid.At(c) == ball; c = {c.xCord + sign * dx, c.yCord + sign * dy})
                ++run;
        best = std::max(best, run);
    }
    return best;
}

// Seeded games played to their end by a greedy player that also takes moves back now and then.
// The outcomes were recorded from the rules before they were made faster; any change to the order
// in which the rules draw their chances, pick free cells or find lines shows here, and would
// break the promise that a seed deals the same games in the scene and in marblix-sim.
TEST(PlaySession, SeededGamesKeepTheirDealTurnForTurn) {
    struct Case {
        std::uint64_t seed;
        GameMode mode;
        int turns, lines, undos, score, coins;
        float elapsed;
        const char* board;
    };
    const Case cases[] = {
        {99, GameMode::Normal, 60, 10, 4, 22, 10, 0.0f,
         "BPGROYBOB\nBGGGOGPYO\nBYGBBBBRP\nBGRRBOYGR\nPBOPYBBBG\nYOGPRGBBO\nYPPORGROP\nOPGYRROPY\nYOBBROYRO\n"},
        {99, GameMode::Arcade, 60, 10, 4, 22, 10, 3.75f,
         "BPGROYBOB\nBGGGOGPYO\nBYGBBBBRP\nBGRRBOYGR\nPBOPYBBBG\nYOGPRGBBO\nYPPORGROP\nOPGYRROPY\nYOBBROYRO\n"},
        {4, GameMode::Normal, 32, 2, 0, 4, 0, 0.0f,
         "OPBOOYYGB\nPBYOYBOPB\nGBPYPBOBO\nBOPRGOBPR\nGPOYPBBBO\nPGYGYPGRB\nPOORPYORY\nRBYROOYPR\nRBOGYGGPR\n"},
    };
    for (const Case& c : cases) {
        Dice random(c.seed + 1000);
        PlaySession game(SessionSeed(c.seed, 0), c.mode);
        game.NewGame();
        TurnResult result;
        int turns = 0, lines = 0, undos = 0;
        for (int turn = 0; turn < 500 && !game.isGameOver; ++turn) {
            if (c.mode == GameMode::Arcade && game.AdvanceTime(0.25f)) break;
            if (game.CanUndo() && random.Range(0, 12) == 0) {
                game.Undo(result);
                ++undos;
                continue;
            }
            std::vector<TileLocation> full, open;
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) (game.grid.At({x, y}).IsFull() ? full : open).push_back({x, y});
            if (full.empty() || open.empty()) break;
            TileLocation from = full[static_cast<std::size_t>(random.Range(0, static_cast<int>(full.size())))];
            TileLocation to = open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
            int bestRun = 0;
            for (const TileLocation& f : full)
                for (const TileLocation& t : open) {
                    const int run = LongestRunAfter(game.grid, f, t);
                    if (run > bestRun && GetPath(game.grid, f, t)) {
                        bestRun = run;
                        from = f;
                        to = t;
                    }
                }
            game.Move(from, to, result);
            turns += result.Changed();
            lines += !result.vanished.empty();
        }
        const std::string name = "seed " + std::to_string(c.seed) + " " + std::string(ToString(c.mode));
        EXPECT_TRUE(game.isGameOver) << name;
        EXPECT_EQ(turns, c.turns) << name;
        EXPECT_EQ(lines, c.lines) << name;
        EXPECT_EQ(undos, c.undos) << name;
        EXPECT_EQ(game.score, c.score) << name;
        EXPECT_EQ(game.collectedGold, c.coins) << name;
        EXPECT_FLOAT_EQ(game.elapsedTime, c.elapsed) << name;
        EXPECT_EQ(game.grid.ToString(), c.board) << name;
    }
}

TEST(PlaySession, UndoTakesBackMovesNewestFirst) {
    PlaySession game(21);
    game.grid.Set({0, 0}, ItemState::Full, ItemColor::Yellow);
    SetHalf(game, {2, 0}, ItemColor::Purple);
    SetHalf(game, {6, 6}, ItemColor::Orange);
    game.nextColors = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    const PlaySession start = game;

    const TurnResult first = game.Move({0, 0}, {2, 0});  // onto the Half ball; (6,6) grows
    ASSERT_EQ(first.outcome, TurnOutcome::Grown);
    const MirrorGrid afterFirst = game.grid;
    const CellList smallAfterFirst = game.smallList;
    ASSERT_EQ(game.Move({2, 0}, {2, 4}).outcome, TurnOutcome::Grown);
    ASSERT_EQ(game.history.size(), 2u);

    const TurnResult second = game.Undo();
    EXPECT_EQ(second.outcome, TurnOutcome::Undone);
    EXPECT_EQ(second.route.front(), (TileLocation{2, 4})) << "the ball runs back from where it went";
    EXPECT_EQ(second.route.back(), (TileLocation{2, 0}));
    EXPECT_EQ(game.grid, afterFirst);
    EXPECT_EQ(game.smallList, smallAfterFirst);

    const TurnResult back = game.Undo();
    EXPECT_TRUE(back.landedOnHalf) << "the Half ball under the destination comes back";
    EXPECT_EQ(back.announced, first.announced);
    EXPECT_EQ(back.grown, (CellList{TileLocation{6, 6}}));
    EXPECT_EQ(game.grid, start.grid);
    EXPECT_EQ(game.smallList, start.smallList);
    EXPECT_EQ(game.Undo().outcome, TurnOutcome::Rejected) << "nothing left to take back";
}

TEST(PlaySession, ArcadeClockRunsOutOnceAndEndsTheGame) {
    PlaySession game(22, GameMode::Arcade);
    game.NewGame();
    EXPECT_FALSE(game.AdvanceTime(119.5f));
    EXPECT_FLOAT_EQ(game.RemainingTime(), 0.5f);
    EXPECT_TRUE(game.AdvanceTime(1.0f));
    EXPECT_TRUE(game.isGameOver);
    EXPECT_FLOAT_EQ(game.elapsedTime, GameConfig::ARCADE_TIME_CAP);
    EXPECT_FALSE(game.AdvanceTime(1.0f)) << "the end comes once";
    EXPECT_EQ(game.Move({0, 0}, {1, 1}).outcome, TurnOutcome::Rejected);

    PlaySession normal(22, GameMode::Normal);
    EXPECT_FALSE(normal.AdvanceTime(500.0f));
    EXPECT_FLOAT_EQ(normal.elapsedTime, 0.0f);
}

TEST(PlaySession, ArcadeLineGivesFiveSecondsBackButNeverMoreThanTheTimeUsed) {
    struct Case {
        float elapsed, expected;
    };
    for (const Case c : {Case{3, 0}, Case{0, 0}, Case{50, 45}, Case{119, 114}}) {
        PlaySession game(25, GameMode::Arcade);
        for (int x = 0; x < 4; ++x) game.grid.Set({x, 0}, ItemState::Full, ItemColor::Green);
        game.grid.Set({4, 4}, ItemState::Full, ItemColor::Green);
        game.elapsedTime = c.elapsed;
        const TurnResult result = game.Move({4, 4}, {4, 0});
        ASSERT_EQ(result.outcome, TurnOutcome::Matched);
        EXPECT_FLOAT_EQ(game.elapsedTime, c.expected) << c.elapsed;
        EXPECT_FLOAT_EQ(result.timeBonus, c.elapsed - c.expected) << c.elapsed;
    }
}

TEST(PlaySession, ArcadeSavedTimeIsKeptInsideTheCountdown) {
    struct Case {
        float saved, loaded;
    };
    for (const Case c : {Case{42.5f, 42.5f}, Case{-3.0f, 0.0f}, Case{999.0f, 120.0f}}) {
        PlaySession game(23, GameMode::Arcade);
        SavedGame saved;
        saved.elapsedTime = c.saved;
        game.Load(saved);
        EXPECT_FLOAT_EQ(game.elapsedTime, c.loaded) << c.saved;
    }
}

TEST(PlaySession, TutorialEndsAfterItsLastStep) {
    PlaySession game(24);
    game.isTutorial = true;
    for (int step = 1; step < PlaySession::TUTORIAL_LAST_STEP; ++step) EXPECT_FALSE(game.AdvanceTutorial());
    EXPECT_TRUE(game.AdvanceTutorial());
    EXPECT_FALSE(game.isTutorial);
    EXPECT_FALSE(game.AdvanceTutorial());
}

}  // namespace
}  // namespace marblix
