#include "rules/cell_bits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/dice.hpp"

namespace marblix {
namespace {

using namespace cell_bits;

MirrorGrid RandomBoard(Dice& random, int fullShare) {
    MirrorGrid grid;
    for (auto& row : grid.cells)
        for (MirrorCell& cell : row) {
            const int r = random.Range(0, 100);
            if (r < fullShare)
                cell = {ItemState::Full, static_cast<ItemColor>(random.Range(0, 6))};
            else if (r < fullShare + 15)
                cell = {ItemState::Half, static_cast<ItemColor>(random.Range(0, 6))};
        }
    return grid;
}

// Cells connected to `from` through cells without a Full ball, by a plain breadth-first walk.
CellBits PlainReach(const MirrorGrid& grid, TileLocation from) {
    CellBits seen = Bit(from);
    std::vector<TileLocation> queue{from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const TileLocation c = queue[i];
        for (const TileLocation n : {TileLocation{c.xCord - 1, c.yCord}, TileLocation{c.xCord + 1, c.yCord},
                                     TileLocation{c.xCord, c.yCord - 1}, TileLocation{c.xCord, c.yCord + 1}}) {
            if (!IsOnBoard(n) || grid.At(n).IsFull() || (seen & Bit(n))) continue;
            seen |= Bit(n);
            queue.push_back(n);
        }
    }
    return seen;
}

// Random boards of every density: the word answers what a walk over the cells answers.
TEST(CellBits, MatchesPlainReadingOnRandomBoards) {
    Dice random(8128);
    for (int n = 0; n < 3000; ++n) {
        const MirrorGrid grid = RandomBoard(random, n % 90);
        const MirrorCell probe{ItemState::Full, static_cast<ItemColor>(n % 6)};
        CellBits equal = 0, full = 0, free = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const MirrorCell cell = grid.At({x, y});
                equal |= CellBits{cell == probe} << Index({x, y});
                full |= CellBits{cell.IsFull()} << Index({x, y});
                free |= CellBits{cell.IsEmpty()} << Index({x, y});
            }
        ASSERT_EQ(CellsEqual(grid, probe), equal) << "board " << n << "\n" << grid;
        ASSERT_EQ(CellsOfSize(grid, ItemState::Full), full) << "board " << n << "\n" << grid;
        ASSERT_EQ(CellsOfSize(grid, ItemState::None), free) << "board " << n << "\n" << grid;
        std::uint16_t marks[GameConfig::CELL_COUNT];
        MarkCellsOfSize(grid, ItemState::Full, 7, marks);
        for (int i = 0; i < GameConfig::CELL_COUNT; ++i)
            ASSERT_EQ(marks[i], (full >> i) & 1 ? 7 : 0) << "board " << n << " cell " << i;

        // The k-th free cell of the word is the k-th entry of GetFreeList.
        const CellList list = grid.GetFreeList();
        ASSERT_EQ(Count(free), static_cast<int>(list.size()));
        for (std::size_t k = 0; k < list.size(); ++k)
            ASSERT_EQ(Location(NthIndex(free, static_cast<int>(k))), list[k]) << "board " << n << " k " << k;

        const TileLocation from{random.Range(0, 9), random.Range(0, 9)};
        ASSERT_EQ(Reach(Bit(from), kBoard & ~full), PlainReach(grid, from)) << "board " << n << "\n" << grid;
    }
}

TEST(CellBits, CountAndNthIndexAtTheEndsOfTheWord) {
    const CellBits ends = Bit({0, 0}) | (CellBits{1} << 63) | (CellBits{1} << 64) | Bit({8, 8});
    EXPECT_EQ(Count(ends), 4);
    EXPECT_EQ(NthIndex(ends, 0), 0);
    EXPECT_EQ(NthIndex(ends, 1), 63);
    EXPECT_EQ(NthIndex(ends, 2), 64);
    EXPECT_EQ(NthIndex(ends, 3), 80);
    EXPECT_EQ(Count(kBoard), GameConfig::CELL_COUNT);
    for (int i = 0; i < GameConfig::CELL_COUNT; ++i) ASSERT_EQ(NthIndex(kBoard, i), i);
}

}  // namespace
}  // namespace marblix
