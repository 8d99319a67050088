#include "random_mover.hpp"

#include <cstdint>

namespace marblix::sim {
namespace {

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

}  // namespace

std::optional<BotMove> RandomMove(const MirrorGrid& board_, Dice& random_) {
    BotMove move;
    if (!PickMove(board_, random_, move.from, move.to)) return std::nullopt;
    return move;
}

}  // namespace marblix::sim
