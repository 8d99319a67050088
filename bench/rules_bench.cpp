// Speed of the board's rules: route search, line check and whole simulated turns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "rules/play_session.hpp"
#include "random_mover.hpp"

using namespace marblix;

namespace {

// About 60 % of the cells hold balls, a sixth of them Half; every start is a Full ball and every
// destination a reachable empty or Half cell, as the board asks.
struct CrowdedCase {
    MirrorGrid board;
    TileLocation from, to;
};

// Draws random boards and throws away the unsuitable ones until enough remain. The fixed seed
// gives every benchmark that asks for the same count the same cases.
std::vector<CrowdedCase> CrowdedCases(int count) {
    Dice random(20240611);
    std::vector<CrowdedCase> cases;
    while (static_cast<int>(cases.size()) < count) {
        CrowdedCase c;
        for (auto& row : c.board.cells)
            for (MirrorCell& cell : row) {
                // Of a hundred values, the first 50 make a Full ball and the next 10 a Half one;
                // the rest leave the cell as a new grid has it.
                const int r = random.Range(0, 100);
                if (r < 50)
                    cell = {ItemState::Full, static_cast<ItemColor>(random.Range(0, 6))};
                else if (r < 60)
                    cell = {ItemState::Half, static_cast<ItemColor>(random.Range(0, 6))};
            }
        c.from = {random.Range(0, 9), random.Range(0, 9)};
        c.to = {random.Range(0, 9), random.Range(0, 9)};
        // Placed after the random fill, which may have left this cell without a Full ball, and
        // before the route search, which has to see it.
        c.board.At(c.from) = {ItemState::Full, ItemColor::Red};
        // These cheap tests come before the search. A Half destination passes.
        if (c.board.At(c.to).IsFull() || c.from == c.to) continue;
        // Blocked pairs are dropped, so the route benchmark times only searches that succeed.
        if (!GetPath(c.board, c.from, c.to)) continue;
        cases.push_back(c);
    }
    return cases;
}

void BM_GetPathCrowded(benchmark::State& state) {
    const std::vector<CrowdedCase> cases = CrowdedCases(256);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index after case 255 and works because 256 is a power of two; change
        // the two together.
        const CrowdedCase& c = cases[i++ & 255];
        auto route = GetPath(c.board, c.from, c.to);
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(BM_GetPathCrowded);

void BM_GetPathEmptyCorners(benchmark::State& state) {
    const MirrorGrid board = [] {
        MirrorGrid b;
        b.Set({0, 0}, ItemState::Full, ItemColor::Blue);
        return b;
    }();
    for (auto _ : state) {
        // Opposite corners with the start as the only ball, so nothing stands in the way.
        auto route = GetPath(board, {0, 0}, {8, 8});
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(BM_GetPathEmptyCorners);

void BM_CheckMatch(benchmark::State& state) {
    const std::vector<CrowdedCase> cases = CrowdedCases(256);
    std::size_t i = 0;
    for (auto _ : state) {
        const CrowdedCase& c = cases[i++ & 255];
        // Made afresh each time, so no position carries over from the previous check.
        BoardPoint sPos{};
        auto group = CheckMatch(c.board, c.from, sPos);
        benchmark::DoNotOptimize(group);
        benchmark::DoNotOptimize(sPos);
    }
}
BENCHMARK(BM_CheckMatch);

void BM_CheckMatchCrossingLines(benchmark::State& state) {
    MirrorGrid board;
    for (int i = 0; i < 9; ++i) {
        // The row and the column share the cell (4, 4), so 17 cells are filled, and the check
        // below starts where both lines meet.
        board.Set({i, 4}, ItemState::Full, ItemColor::Green);
        board.Set({4, i}, ItemState::Full, ItemColor::Green);
    }
    for (auto _ : state) {
        BoardPoint sPos{};
        auto group = CheckMatch(board, {4, 4}, sPos);
        benchmark::DoNotOptimize(group);
    }
}
BENCHMARK(BM_CheckMatchCrossingLines);

void BM_SimulatedTurn(benchmark::State& state) {
    sim::QuickRandom random(7);
    PlaySession game(7);
    game.NewGame();
    TurnResult result;
    std::int64_t turns = 0;
    for (auto _ : state) {
        const std::optional<sim::BotMove> move = game.isGameOver ? std::nullopt : sim::RandomMove(game.grid, random);
        if (!move) {
            // A finished or stuck game uses up an iteration to start anew. It is not counted as a
            // turn, though its time still weighs on the rate.
            game.NewGame();
            continue;
        }
        game.Move(move->from, move->to, result);
        benchmark::DoNotOptimize(result.outcome);
        ++turns;
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedTurn);

}  // namespace
