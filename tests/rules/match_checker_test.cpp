#include "rules/match_checker.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/board_geometry.hpp"
#include "rules/dice.hpp"

namespace marblix {
namespace {

std::vector<TileLocation> ToVector(const MatchGroup& group) { return {group.begin(), group.end()}; }

BoardPoint Centre(const std::vector<TileLocation>& cells) {
    float x = 0, y = 0;
    for (const TileLocation& c : cells) {
        x += BoardGeometry::CellPosition(c).x;
        y += BoardGeometry::CellPosition(c).y;
    }
    return {x / static_cast<float>(cells.size()), y / static_cast<float>(cells.size())};
}

void ExpectNear(BoardPoint a, BoardPoint b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

struct LineCase {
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
        LineCase{"HorizontalMovedInMiddle",
                 {{1, 3}, {2, 3}, {4, 3}, {5, 3}},
                 {3, 3},
                 {{3, 3}, {2, 3}, {1, 3}, {4, 3}, {5, 3}}},
        LineCase{"HorizontalMovedAtRightEnd",
                 {{4, 0}, {5, 0}, {6, 0}, {7, 0}},
                 {8, 0},
                 {{8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}}},
        LineCase{"VerticalMovedAtBottom",
                 {{6, 1}, {6, 2}, {6, 3}, {6, 4}},
                 {6, 0},
                 {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}},
        LineCase{
            "VerticalMovedSecond", {{2, 4}, {2, 6}, {2, 7}, {2, 8}}, {2, 5}, {{2, 5}, {2, 4}, {2, 6}, {2, 7}, {2, 8}}},
        LineCase{"RisingDiagonal", {{0, 0}, {1, 1}, {3, 3}, {4, 4}}, {2, 2}, {{2, 2}, {1, 1}, {0, 0}, {3, 3}, {4, 4}}},
        LineCase{
            "FallingDiagonal", {{3, 7}, {5, 5}, {6, 4}, {7, 3}}, {4, 6}, {{4, 6}, {3, 7}, {5, 5}, {6, 4}, {7, 3}}}),
    [](const ::testing::TestParamInfo<LineCase>& info_) { return std::string(info_.param.name); });

TEST(MatchChecker, HalfBallOtherColourOrGapEndsTheLine) {
    struct Case {
        const char* name;
        ItemState fifthState;
        ItemColor fifthColor;
    };
    for (const Case& c :
         {Case{"half", ItemState::Half, ItemColor::Blue}, Case{"other colour", ItemState::Full, ItemColor::Red},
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

TEST(MatchChecker, FourInARowIsNoLine) {
    MirrorGrid grid;
    for (int y = 0; y < 4; ++y) grid.Set({7, y}, ItemState::Full, ItemColor::Orange);
    BoardPoint sPos{};
    EXPECT_TRUE(CheckMatch(grid, {7, 3}, sPos).empty());
}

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
    EXPECT_EQ(ToVector(group),
              (std::vector<TileLocation>{{4, 5}, {3, 5}, {2, 5}, {5, 5}, {6, 5}, {4, 4}, {4, 3}, {4, 6}, {4, 7}}));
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
    EXPECT_EQ(group.size(), 33u);
    EXPECT_EQ(group[0], (TileLocation{4, 4}));
    EXPECT_EQ(CalculateScore(33), 15);
    ExpectNear(sPos, BoardGeometry::CellPosition({4, 4}));
}

// The group and its position by a plain reading: walk each axis both ways from the destination.
MatchGroup PlainMatch(const MirrorGrid& grid, TileLocation to, BoardPoint& sPos) {
    MatchGroup group;
    const MirrorCell want{ItemState::Full, grid.At(to).color};
    if (want.color == ItemColor::None) return group;
    const int axes[4][2] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}};
    int lines = 0;
    for (const auto& axis : axes) {
        std::vector<TileLocation> line{to};
        for (const int sign : {1, -1})
            for (TileLocation c{to.xCord + sign * axis[0], to.yCord + sign * axis[1]};
                 IsOnBoard(c) && grid.At(c) == want; c = {c.xCord + sign * axis[0], c.yCord + sign * axis[1]})
                line.push_back(c);
        if (static_cast<int>(line.size()) < GameConfig::MATCHED_COUNT) continue;
        if (++lines == 1) group.push_back(to);
        for (std::size_t i = 1; i < line.size(); ++i) group.push_back(line[i]);
        sPos = Centre(line);
    }
    if (lines > 1) sPos = BoardGeometry::CellPosition(to);
    return group;
}

// Random boards crowded with two colours, so that lines of every length and crossing lines turn
// up: the same group in the same order and the same position as the plain reading.
TEST(MatchChecker, MatchesPlainReadingOnRandomBoards) {
    Dice random(5150);
    int withLine = 0, crossing = 0;
    for (int n = 0; n < 20000; ++n) {
        MirrorGrid grid;
        const int share = 30 + n % 60;
        for (auto& row : grid.cells)
            for (MirrorCell& cell : row) {
                const int r = random.Range(0, 100);
                const auto color = static_cast<ItemColor>(random.Range(0, 2));
                if (r < share)
                    cell = {ItemState::Full, color};
                else if (r < share + 10)
                    cell = {ItemState::Half, color};
            }
        const TileLocation to{random.Range(0, 9), random.Range(0, 9)};
        BoardPoint got{7, 7}, expected{7, 7};
        const MatchGroup group = CheckMatch(grid, to, got);
        const MatchGroup plain = PlainMatch(grid, to, expected);
        ASSERT_EQ(ToVector(group), ToVector(plain)) << "board " << n << " cell " << to << "\n" << grid;
        ExpectNear(got, expected);
        withLine += !group.empty();
        crossing += group.size() > 9;
    }
    EXPECT_GT(withLine, 1000);
    EXPECT_GT(crossing, 20);
}

TEST(MatchChecker, ScoreTable) {
    const std::pair<int, int> table[] = {{5, 2}, {6, 4}, {7, 6}, {8, 9}, {9, 15}, {13, 15}, {33, 15}};
    for (const auto& [count, points] : table) EXPECT_EQ(CalculateScore(count), points) << count << " cells";
}

}  // namespace
}  // namespace marblix
