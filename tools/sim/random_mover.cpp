#include "random_mover.hpp"

#include "rules/cell_bits.hpp"

namespace marblix::sim {

std::optional<BotMove> RandomMove(const MirrorGrid& board_, QuickRandom& random_) {
    using namespace cell_bits;
    const CellBits full = CellsOfSize(board_, ItemState::Full);
    const CellBits open = kBoard & ~full;
    const int fullCount = Count(full);
    if (fullCount == 0) return std::nullopt;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int f = NthIndex(full, random_.Below(fullCount));
        const CellBits seed = CellBits{1} << f;
        // Removing the ball's own cell keeps a blocked ball from "moving" in place; an empty
        // region costs one try.
        const CellBits region = Reach(seed, open) & ~seed;
        if (!region) continue;
        const int t = NthIndex(region, random_.Below(Count(region)));
        return BotMove{Location(f), Location(t)};
    }
    return std::nullopt;
}

}  // namespace marblix::sim
