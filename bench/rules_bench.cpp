// Speed of the board's rules: route search, line check and whole simulated turns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/rules/play_session.hpp"

using namespace marblix;

namespace {

// About 60 % of the cells hold balls, a sixth of them Half; every start is a Full ball and every
// destination a reachable empty or Half cell, as the board asks.
struct CrowdedCase {
    MirrorGrid board;
    TileLocation from, to;
};

std::vector<CrowdedCase> CrowdedCases(int count) {
    Dice random(20240611);
    std::vector<CrowdedCase> cases;
    while (static_cast<int>(cases.size()) < count) {
        CrowdedCase c;
        for (auto& row : c.board.cells)
            for (MirrorCell& cell : row) {
                const int r = random.Range(0, 100);
                if (r < 50) cell = {ItemState::Full, static_cast<ItemColor>(random.Range(0, 6))};
                else if (r < 60) cell = {ItemState::Half, static_cast<ItemColor>(random.Range(0, 6))};
            }
        c.from = {random.Range(0, 9), random.Range(0, 9)};
        c.to = {random.Range(0, 9), random.Range(0, 9)};
        c.board.At(c.from) = {ItemState::Full, ItemColor::Red};
        if (c.board.At(c.to).IsFull() || c.from == c.to) continue;
        if (!GetPath(c.board, c.from, c.to)) continue;
        cases.push_back(c);
    }
    return cases;
}

void BM_GetPathCrowded(benchmark::State& state) {
    const std::vector<CrowdedCase> cases = CrowdedCases(256);
    std::size_t i = 0;
    for (auto _ : state) {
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

// A random reachable move: a random Full ball and a random cell of its region, found with a
// bitboard flood so that picking costs little next to the turn itself.
__extension__ typedef unsigned __int128 Bits;
constexpr Bits kBoard = (Bits{1} << 81) - 1;
constexpr Bits Column(int x) {
    Bits b = 0;
    for (int y = 0; y < 9; ++y) b |= Bits{1} << (y * 9 + x);
    return b;
}
constexpr Bits kNotFirst = kBoard & ~Column(0), kNotLast = kBoard & ~Column(8);

int NthBit(Bits b, int n) {
    auto lo = static_cast<std::uint64_t>(b), hi = static_cast<std::uint64_t>(b >> 64);
    const int inLow = __builtin_popcountll(lo);
    int base = 0;
    if (n >= inLow) {
        n -= inLow;
        lo = hi;
        base = 64;
    }
    for (int i = 0; i < n; ++i) lo &= lo - 1;
    return base + __builtin_ctzll(lo);
}
int Count(Bits b) {
    return __builtin_popcountll(static_cast<std::uint64_t>(b)) +
           __builtin_popcountll(static_cast<std::uint64_t>(b >> 64));
}

bool PickMove(const MirrorGrid& board, Dice& random, TileLocation& from, TileLocation& to) {
    std::uint64_t low = 0, high = 0;
    for (int i = 0; i < 81; ++i) {
        const bool isFull = board.cells[static_cast<std::size_t>(i / 9)][static_cast<std::size_t>(i % 9)].IsFull();
        if (i < 64) low |= std::uint64_t{isFull} << i;
        else high |= std::uint64_t{isFull} << (i - 64);
    }
    const Bits full = (Bits{high} << 64) | low;
    const Bits open = kBoard & ~full;
    const int fullCount = Count(full);
    if (fullCount == 0) return false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int f = NthBit(full, random.Range(0, fullCount));
        const Bits seed = Bits{1} << f;
        Bits reach = seed;
        for (;;) {
            const Bits next =
                reach | ((((reach << 1) & kNotFirst) | ((reach >> 1) & kNotLast) | (reach << 9) | (reach >> 9)) & open);
            if (next == reach) break;
            reach = next;
        }
        const Bits region = reach & ~seed;
        if (!region) continue;
        const int t = NthBit(region, random.Range(0, Count(region)));
        from = {f % 9, f / 9};
        to = {t % 9, t / 9};
        return true;
    }
    return false;
}

void BM_SimulatedTurn(benchmark::State& state) {
    Dice random(7);
    PlaySession game(7);
    game.NewGame();
    TurnResult result;
    std::int64_t turns = 0;
    for (auto _ : state) {
        TileLocation from, to;
        if (game.isGameOver || !PickMove(game.grid, random, from, to)) {
            game.NewGame();
            continue;
        }
        game.Move(from, to, result);
        benchmark::DoNotOptimize(result.outcome);
        ++turns;
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedTurn);

}  // namespace
