#include "board/rules/match_checker.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/rules/board_geometry.hpp"

namespace marblix {
namespace {

std::vector<TileLocation> ToVector(const MatchGroup& group) { return {group.begin(), group.end()}; }

// Averages the cell positions. The list must not be empty, since the sums are divided by its size.
BoardPoint Centre(const std::vector<TileLocation>& cells) {
    float x = 0, y = 0;
    for (const TileLocation& c : cells) {
        x += BoardGeometry::CellPosition(c).x;
        y += BoardGeometry::CellPosition(c).y;
    }
    return {x / static_cast<float>(cells.size()), y / static_cast<float>(cells.size())};
}

// Uses a tolerance because both positions come from float sums, which may be added up in a
// different order.
void ExpectNear(BoardPoint a, BoardPoint b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

struct LineCase {
    // Becomes part of the generated test name, so it must be unique and free of spaces.
    const char* name;
    std::vector<TileLocation> others;  // Full balls of the moved ball's colour
    TileLocation moved;
    std::vector<TileLocation> expected;  // moved first, then first direction outward, then second
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineOfFive : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineOfFive, VanishesAsOneGroupWorthTwoPoints) {
    const LineCase& c = GetParam();
    MirrorGrid grid;
    for (const TileLocation& cell : c.others) grid.Set(cell, ItemState::Full, ItemColor::Purple);
    grid.Set(c.moved, ItemState::Full, ItemColor::Purple);
    BoardPoint sPos{9, 9};
    const MatchGroup group = CheckMatch(grid, c.moved, sPos);
    EXPECT_EQ(ToVector(group), c.expected);
    EXPECT_EQ(CalculateScore(static_cast<int>(group.size())), 2);
    ExpectNear(sPos, Centre(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    MatchChecker, LineOfFive,
    ::testing::Values(
        LineCase{"HorizontalMovedInMiddle", {{1, 3}, {2, 3}, {4, 3}, {5, 3}}, {3, 3},
                 {{3, 3}, {2, 3}, {1, 3}, {4, 3}, {5, 3}}},
        LineCase{"HorizontalMovedAtRightEnd", {{4, 0}, {5, 0}, {6, 0}, {7, 0}}, {8, 0},
                 {{8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}}},
        LineCase{"VerticalMovedAtBottom", {{6, 1}, {6, 2}, {6, 3}, {6, 4}}, {6, 0},
                 {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}},
        LineCase{"VerticalMovedSecond", {{2, 4}, {2, 6}, {2, 7}, {2, 8}}, {2, 5},
                 {{2, 5}, {2, 4}, {2, 6}, {2, 7}, {2, 8}}},
        LineCase{"RisingDiagonal", {{0, 0}, {1, 1}, {3, 3}, {4, 4}}, {2, 2},
                 {{2, 2}, {1, 1}, {0, 0}, {3, 3}, {4, 4}}},
        LineCase{"FallingDiagonal", {{3, 7}, {5, 5}, {6, 4}, {7, 3}}, {4, 6},
                 {{4, 6}, {3, 7}, {5, 5}, {6, 4}, {7, 3}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(MatchChecker, HalfBallOtherColourOrGapEndsTheLine) {
    struct Case {
        const char* name;
        ItemState fifthState;
        ItemColor fifthColor;
    };
    for (const Case& c : {Case{"half", ItemState::Half, ItemColor::Blue},
                          Case{"other colour", ItemState::Full, ItemColor::Red},
                          Case{"empty", ItemState::None, ItemColor::None}}) {
        MirrorGrid grid;
        for (int x = 0; x < 4; ++x) grid.Set({x, 2}, ItemState::Full, ItemColor::Blue);
        grid.Set({4, 2}, c.fifthState, c.fifthColor);
        grid.Set({5, 2}, ItemState::Full, ItemColor::Blue);
        BoardPoint sPos{1, 2};
        EXPECT_TRUE(CheckMatch(grid, {0, 2}, sPos).empty()) << c.name;
        EXPECT_EQ(sPos, (BoardPoint{1, 2})) << c.name << ": no line leaves the position alone";
    }
}

// The ball lands at the end of a column of four, one short of the shortest line.
TEST(MatchChecker, FourInARowIsNoLine) {
    MirrorGrid grid;
    for (int y = 0; y < 4; ++y) grid.Set({7, y}, ItemState::Full, ItemColor::Orange);
    BoardPoint sPos{};
    EXPECT_TRUE(CheckMatch(grid, {7, 3}, sPos).empty());
}

// From x = 4 there are two balls to the left and three to the right, so the moved ball is not the
// middle. The columns 2 to 7 average 4.5, which puts the position between two cells.
TEST(MatchChecker, LineOfSixScoresFourAtItsCentre) {
    MirrorGrid grid;
    for (int x = 2; x < 8; ++x) grid.Set({x, 6}, ItemState::Full, ItemColor::Green);
    BoardPoint sPos{};
    const MatchGroup group = CheckMatch(grid, {4, 6}, sPos);
    EXPECT_EQ(ToVector(group), (std::vector<TileLocation>{{4, 6}, {3, 6}, {2, 6}, {5, 6}, {6, 6}, {7, 6}}));
    EXPECT_EQ(CalculateScore(static_cast<int>(group.size())), 4);
    ExpectNear(sPos, Centre(ToVector(group)));
}

TEST(MatchChecker, CrossingLinesGiveOneGroupOfNineAtTheMovedBall) {
    MirrorGrid grid;
    for (int i = 2; i <= 6; ++i) {
        grid.Set({i, 5}, ItemState::Full, ItemColor::Yellow);
        grid.Set({4, i + 1}, ItemState::Full, ItemColor::Yellow);
    }
    BoardPoint sPos{};
    const MatchGroup group = CheckMatch(grid, {4, 5}, sPos);
    EXPECT_EQ(ToVector(group), (std::vector<TileLocation>{{4, 5}, {3, 5}, {2, 5}, {5, 5}, {6, 5}, {4, 4},
                                                          {4, 3}, {4, 6}, {4, 7}}));
    EXPECT_EQ(CalculateScore(static_cast<int>(group.size())), 15);
    ExpectNear(sPos, BoardGeometry::CellPosition({4, 5}));
}

TEST(MatchChecker, AllFourAxesThroughOneCell) {
    MirrorGrid grid;
    for (int d = -4; d <= 4; ++d) {
        grid.Set({4 + d, 4}, ItemState::Full, ItemColor::Red);
        grid.Set({4, 4 + d}, ItemState::Full, ItemColor::Red);
        grid.Set({4 + d, 4 + d}, ItemState::Full, ItemColor::Red);
        grid.Set({4 + d, 4 - d}, ItemState::Full, ItemColor::Red);
    }
    BoardPoint sPos{};
    const MatchGroup group = CheckMatch(grid, {4, 4}, sPos);
    // Four lines of nine share the centre cell: 4 * 8 + 1 = 33, the largest group in these tests.
    EXPECT_EQ(group.size(), 33u);
    EXPECT_EQ(group[0], (TileLocation{4, 4}));
    EXPECT_EQ(CalculateScore(33), 15);
    ExpectNear(sPos, BoardGeometry::CellPosition({4, 4}));
}

TEST(MatchChecker, ScoreTable) {
    const std::pair<int, int> table[] = {{5, 2}, {6, 4}, {7, 6}, {8, 9}, {9, 15}, {13, 15}, {33, 15}};
    for (const auto& [count, points] : table) EXPECT_EQ(CalculateScore(count), points) << count << " cells";
}

}  // namespace
}  // namespace marblix
