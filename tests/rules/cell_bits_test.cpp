#include "rules/cell_bits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "rules/dice.hpp"

namespace marblix {
namespace {

using namespace cell_bits;

// Both kinds of word, where the compiler has both: the built-in one and the two-halves one used
// where it has none, each checked against a plain reading of the board.
template <class Bits>
class CellBitsOf : public testing::Test {};
#if defined(MARBLIX_NATIVE_CELL_BITS)
using CellWords = testing::Types<NativeCellBits, WideBits>;
#else
using CellWords = testing::Types<WideBits>;
#endif
TYPED_TEST_SUITE(CellBitsOf, CellWords);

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
template <class Bits>
Bits PlainReach(const MirrorGrid& grid, TileLocation from) {
    Bits seen = Bit<Bits>(from);
    std::vector<TileLocation> queue{from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const TileLocation c = queue[i];
        for (const TileLocation n : {TileLocation{c.xCord - 1, c.yCord}, TileLocation{c.xCord + 1, c.yCord},
                                     TileLocation{c.xCord, c.yCord - 1}, TileLocation{c.xCord, c.yCord + 1}}) {
            if (!IsOnBoard(n) || grid.At(n).IsFull() || (seen & Bit<Bits>(n))) continue;
            seen |= Bit<Bits>(n);
            queue.push_back(n);
        }
    }
    return seen;
}

// Random boards of every density: the word answers what a walk over the cells answers.
TYPED_TEST(CellBitsOf, MatchesPlainReadingOnRandomBoards) {
    using Bits = TypeParam;
    Dice random(8128);
    for (int n = 0; n < 3000; ++n) {
        const MirrorGrid grid = RandomBoard(random, n % 90);
        const MirrorCell probe{ItemState::Full, static_cast<ItemColor>(n % 6)};
        Bits equal = 0, full = 0, free = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const MirrorCell cell = grid.At({x, y});
                equal |= Bits{cell == probe} << Index({x, y});
                full |= Bits{cell.IsFull()} << Index({x, y});
                free |= Bits{cell.IsEmpty()} << Index({x, y});
            }
        ASSERT_TRUE(CellsEqual<Bits>(grid, probe) == equal) << "board " << n << "\n" << grid;
        ASSERT_TRUE(CellsOfSize<Bits>(grid, ItemState::Full) == full) << "board " << n << "\n" << grid;
        ASSERT_TRUE(CellsOfSize<Bits>(grid, ItemState::None) == free) << "board " << n << "\n" << grid;
        std::uint16_t marks[GameConfig::CELL_COUNT];
        MarkCellsOfSize(grid, ItemState::Full, 7, marks);
        for (int i = 0; i < GameConfig::CELL_COUNT; ++i)
            ASSERT_EQ(marks[i], ((full >> i) & 1) ? 7 : 0) << "board " << n << " cell " << i;

        // The k-th free cell of the word is the k-th entry of GetFreeList.
        const CellList list = grid.GetFreeList();
        ASSERT_EQ(Count(free), static_cast<int>(list.size()));
        for (std::size_t k = 0; k < list.size(); ++k)
            ASSERT_EQ(Location(NthIndex(free, static_cast<int>(k))), list[k]) << "board " << n << " k " << k;

        const TileLocation from{random.Range(0, 9), random.Range(0, 9)};
        ASSERT_TRUE(Reach(Bit<Bits>(from), kBoardOf<Bits> & ~full) == PlainReach<Bits>(grid, from))
            << "board " << n << "\n"
            << grid;
    }
}

TYPED_TEST(CellBitsOf, CountAndNthIndexAtTheEndsOfTheWord) {
    using Bits = TypeParam;
    const Bits ends = Bit<Bits>({0, 0}) | (Bits{1} << 63) | (Bits{1} << 64) | Bit<Bits>({8, 8});
    EXPECT_EQ(Count(ends), 4);
    EXPECT_EQ(NthIndex(ends, 0), 0);
    EXPECT_EQ(NthIndex(ends, 1), 63);
    EXPECT_EQ(NthIndex(ends, 2), 64);
    EXPECT_EQ(NthIndex(ends, 3), 80);
    EXPECT_EQ(Count(kBoardOf<Bits>), GameConfig::CELL_COUNT);
    for (int i = 0; i < GameConfig::CELL_COUNT; ++i) ASSERT_EQ(NthIndex(kBoardOf<Bits>, i), i);
}

// The two halves of a word, however it is made.
template <class Bits>
std::pair<std::uint64_t, std::uint64_t> Halves(Bits bits) {
    return {static_cast<std::uint64_t>(bits >> 64), static_cast<std::uint64_t>(bits)};
}

#if defined(MARBLIX_NATIVE_CELL_BITS)
// Every operation of the two-halves word gives the built-in word's answer, for words with bits
// on both sides of the halves' seam and every shift the cell words use (0 to 127).
TEST(WideBits, AnswersAsTheBuiltInWord) {
    Dice random(4099);
    auto draw = [&random] {
        std::uint64_t h = 0, l = 0;
        for (int i = 0; i < 4; ++i) {
            h = h << 16 | static_cast<std::uint64_t>(random.Range(0, 65536));
            l = l << 16 | static_cast<std::uint64_t>(random.Range(0, 65536));
        }
        return std::pair{h, l};
    };
    auto native = [](std::pair<std::uint64_t, std::uint64_t> v) {
        return static_cast<NativeCellBits>(v.first) << 64 | v.second;
    };
    for (int n = 0; n < 2000; ++n) {
        const auto a = draw(), b = draw();
        const NativeCellBits na = native(a), nb = native(b);
        const WideBits wa = WideBits::FromHalves(a.first, a.second), wb = WideBits::FromHalves(b.first, b.second);
        ASSERT_EQ(Halves(wa | wb), Halves(na | nb));
        ASSERT_EQ(Halves(wa & wb), Halves(na & nb));
        ASSERT_EQ(Halves(wa ^ wb), Halves(na ^ nb));
        ASSERT_EQ(Halves(~wa), Halves(~na));
        ASSERT_EQ(wa == wb, na == nb);
        ASSERT_EQ(wa == wa, true);
        ASSERT_EQ(static_cast<bool>(wa & wb), static_cast<bool>(na & nb));
        const int s = n % 128;
        ASSERT_EQ(Halves(wa << s), Halves(na << s)) << "shift " << s;
        ASSERT_EQ(Halves(wa >> s), Halves(na >> s)) << "shift " << s;
    }
    EXPECT_FALSE(static_cast<bool>(WideBits{}));
    EXPECT_TRUE(static_cast<bool>(WideBits::FromHalves(1, 0)));
    EXPECT_EQ(Halves(kBoardOf<WideBits>), Halves(kBoardOf<NativeCellBits>));
    EXPECT_EQ(Halves(kHasLeftOf<WideBits>), Halves(kHasLeftOf<NativeCellBits>));
    EXPECT_EQ(Halves(kHasRightOf<WideBits>), Halves(kHasRightOf<NativeCellBits>));
}
#endif

}  // namespace
}  // namespace marblix
