#include "rules/path_finder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rules/dice.hpp"

namespace marblix {
namespace {

std::vector<TileLocation> ToVector(const Route& route) { return {route.begin(), route.end()}; }

// Board from text, top row (8) first: '#' Full, 'h' Half, '.' empty.
MirrorGrid Board(const std::vector<std::string>& rows) {
    MirrorGrid grid;
    for (int r = 0; r < 9; ++r)
        for (int x = 0; x < 9; ++x) {
            const char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            const int y = 8 - r;
            if (c == '#') grid.Set({x, y}, ItemState::Full, ItemColor::Blue);
            if (c == 'h') grid.Set({x, y}, ItemState::Half, ItemColor::Red);
        }
    return grid;
}

struct RouteCase {
    const char* name;
    std::vector<std::string> rows;
    TileLocation from, to;
    std::optional<std::vector<TileLocation>> expected;
};
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class RouteExamples : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteExamples, YieldsTheExpectedRoute) {
    const RouteCase& c = GetParam();
    const std::optional<Route> route = GetPath(Board(c.rows), c.from, c.to);
    if (!c.expected) {
        EXPECT_FALSE(route.has_value());
        return;
    }
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(ToVector(*route), *c.expected);
}

const std::vector<std::string> kEmpty(9, ".........");

INSTANTIATE_TEST_SUITE_P(
    PathFinder, RouteExamples,
    ::testing::Values(RouteCase{"NextCell",
                                {".........", ".........", ".........", ".........", "....#....", ".........",
                                 ".........", ".........", "........."},
                                {4, 4},
                                {5, 4},
                                std::vector<TileLocation>{{5, 4}}},
                      RouteCase{"NextCellBelow",
                                {".........", ".........", ".........", ".........", "....#....", ".........",
                                 ".........", ".........", "........."},
                                {4, 4},
                                {4, 3},
                                std::vector<TileLocation>{{4, 3}}},
                      RouteCase{"NextCellAbove",
                                {".........", ".........", ".........", ".........", "....#....", ".........",
                                 ".........", ".........", "........."},
                                {4, 4},
                                {4, 5},
                                std::vector<TileLocation>{{4, 5}}},
                      // Below the top edge the destination side reaches round to the left, where the start side
                      // has already been, before the start side takes the destination itself from its queue.
                      RouteCase{"NextCellAboveAtTopEdgeGoesRound",
                                {".........", ".#.......", ".........", ".........", ".........", ".........",
                                 ".........", ".........", "........."},
                                {1, 7},
                                {1, 8},
                                std::vector<TileLocation>{{0, 7}, {0, 8}, {1, 8}}},
                      RouteCase{"TwoAlongTheBottom",
                                {".........", ".........", ".........", ".........", ".........", ".........",
                                 ".........", ".........", "#........"},
                                {0, 0},
                                {2, 0},
                                std::vector<TileLocation>{{1, 0}, {2, 0}}},
                      RouteCase{"DestinationWalledIn",
                                {".........", ".........", ".........", "....#....", "...#.#...", "....#....",
                                 ".........", ".........", "#........"},
                                {0, 0},
                                {4, 4},
                                std::nullopt},
                      RouteCase{"DestinationInCornerWalledByEdge",
                                {".#.......", "#........", ".........", ".........", ".........", ".........",
                                 ".........", ".........", "........#"},
                                {8, 0},
                                {0, 8},
                                std::nullopt},
                      RouteCase{"StartWalledIn",
                                {".........", ".........", ".........", "....#....", "...###...", "....#....",
                                 ".........", ".........", "........."},
                                {4, 4},
                                {0, 0},
                                std::nullopt},
                      RouteCase{"WallAcrossTheBoard",
                                {".........", ".........", ".........", ".........", "#########", ".........",
                                 ".........", "...#.....", "........."},
                                {3, 1},
                                {3, 8},
                                std::nullopt},
                      // A corridor of Half balls is passable and a Half ball can be the destination.
                      RouteCase{"OverHalfBallsOntoHalf",
                                {".........", ".........", ".........", ".........", ".........", "#########",
                                 "#hhhh####", "#########", "........."},
                                {0, 2},
                                {4, 2},
                                std::vector<TileLocation>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      // A walled corridor leaves one way round.
                      RouteCase{"AlongACorridor",
                                {"#########", "#########", "#########", "#########", "#########", "#########",
                                 "#...#####", "###.#####", "#...#####"},
                                {0, 0},
                                {1, 2},
                                std::vector<TileLocation>{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}}}),
    [](const ::testing::TestParamInfo<RouteCase>& info_) { return std::string(info_.param.name); });

TEST(PathFinder, SameCellOrOffBoardGivesNoRoute) {
    MirrorGrid board;
    board.Set({3, 3}, ItemState::Full, ItemColor::Green);
    EXPECT_FALSE(GetPath(board, {3, 3}, {3, 3}));
    EXPECT_FALSE(GetPath(board, {3, 3}, {9, 3}));
    EXPECT_FALSE(GetPath(board, {-1, 0}, {3, 4}));
}

// A second, deliberately plain reading of the search: linked records that keep their links from
// call to call, first-in first-out queues, closed lists, the same neighbour order.
struct Record {
    int x = 0, y = 0;
    ItemState itemState = ItemState::None;
    Record* preTile = nullptr;
    Record* nextTile = nullptr;
};

class ReferenceSearch {
public:
    std::optional<std::vector<TileLocation>> GetPath(const MirrorGrid& grid, TileLocation from, TileLocation to) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                records_[y][x].x = x;
                records_[y][x].y = y;
                records_[y][x].itemState = grid.cells[y][x].itemState;
            }
        Record* start = &records_[from.yCord][from.xCord];
        Record* end = &records_[to.yCord][to.xCord];
        std::deque<Record*> openA{start}, openB{end};
        std::set<Record*> closedA, closedB;
        Record* meet = nullptr;
        while (!meet) {
            if (openA.empty() && openB.empty()) return std::nullopt;
            if (!openA.empty()) {
                Record* a = openA.front();
                openA.pop_front();
                closedA.insert(a);
                for (Record* n : Neighbours(a))
                    if (n && !closedA.count(n) && n->itemState != ItemState::Full) {
                        openA.push_back(n);
                        n->preTile = a;
                    }
                if (closedB.count(a)) {
                    meet = a;
                    break;
                }
            }
            if (!openB.empty()) {
                Record* b = openB.front();
                openB.pop_front();
                closedB.insert(b);
                for (Record* n : Neighbours(b))
                    if (n && !closedB.count(n) && n->itemState != ItemState::Full) {
                        openB.push_back(n);
                        n->nextTile = b;
                    }
                if (closedA.count(b)) meet = b;
            }
        }
        std::vector<Record*> collected;
        for (Record* r = meet; r != start; r = r->preTile) collected.push_back(r);
        for (Record* r = meet; r != end;) {
            r = r->nextTile;
            collected.insert(collected.begin(), r);
        }
        std::vector<TileLocation> route;
        for (auto it = collected.rbegin(); it != collected.rend(); ++it) route.push_back({(*it)->x, (*it)->y});
        return route;
    }

private:
    std::vector<Record*> Neighbours(Record* r) {
        return {r->x > 0 ? &records_[r->y][r->x - 1] : nullptr, r->x < 8 ? &records_[r->y][r->x + 1] : nullptr,
                r->y > 0 ? &records_[r->y - 1][r->x] : nullptr, r->y < 8 ? &records_[r->y + 1][r->x] : nullptr};
    }
    Record records_[9][9];
};

int ShortestLength(const MirrorGrid& grid, TileLocation from, TileLocation to) {
    int dist[9][9];
    for (auto& row : dist) std::fill(std::begin(row), std::end(row), -1);
    std::deque<TileLocation> queue{from};
    dist[from.yCord][from.xCord] = 0;
    while (!queue.empty()) {
        const TileLocation c = queue.front();
        queue.pop_front();
        const TileLocation next[4] = {
            {c.xCord - 1, c.yCord}, {c.xCord + 1, c.yCord}, {c.xCord, c.yCord - 1}, {c.xCord, c.yCord + 1}};
        for (const TileLocation& n : next)
            if (IsOnBoard(n) && dist[n.yCord][n.xCord] < 0 && !grid.At(n).IsFull()) {
                dist[n.yCord][n.xCord] = dist[c.yCord][c.xCord] + 1;
                queue.push_back(n);
            }
    }
    return dist[to.yCord][to.xCord];
}

// Thousands of random boards of every density: the same route (or none) as the plain reading,
// and every route is a real walk from the start to the destination over passable cells.
TEST(PathFinder, MatchesPlainReadingOnRandomBoards) {
    Dice random(424242);
    ReferenceSearch reference;
    int routes = 0, longer = 0, none = 0;
    for (int n = 0; n < 4000; ++n) {
        MirrorGrid grid;
        const int fullShare = 5 + n % 70;
        for (auto& row : grid.cells)
            for (MirrorCell& cell : row) {
                const int r = random.Range(0, 100);
                if (r < fullShare)
                    cell = {ItemState::Full, static_cast<ItemColor>(random.Range(0, 6))};
                else if (r < fullShare + 10)
                    cell = {ItemState::Half, static_cast<ItemColor>(random.Range(0, 6))};
            }
        const TileLocation from{random.Range(0, 9), random.Range(0, 9)};
        TileLocation to{random.Range(0, 9), random.Range(0, 9)};
        if (from == to) continue;
        grid.At(from) = {ItemState::Full, ItemColor::Yellow};
        if (grid.At(to).IsFull()) grid.Clear(to);

        const std::optional<Route> route = GetPath(grid, from, to);
        const auto expected = reference.GetPath(grid, from, to);
        ASSERT_EQ(route.has_value(), expected.has_value()) << "board " << n << "\n" << grid;
        if (!route) {
            ++none;
            continue;
        }
        ASSERT_EQ(ToVector(*route), *expected) << "board " << n << "\n" << grid;

        ++routes;
        TileLocation at = from;
        for (const TileLocation& step : *route) {
            ASSERT_EQ(std::abs(step.xCord - at.xCord) + std::abs(step.yCord - at.yCord), 1);
            ASSERT_FALSE(grid.At(step).IsFull());
            at = step;
        }
        ASSERT_EQ(at, to);
        if (static_cast<int>(route->size()) > ShortestLength(grid, from, to)) ++longer;
    }
    // The sample must cover both outcomes and routes that the search makes longer than needed.
    EXPECT_GT(routes, 1000);
    EXPECT_GT(none, 100);
    EXPECT_GT(longer, 0);
}

}  // namespace
}  // namespace marblix
