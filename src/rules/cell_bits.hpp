#pragma once
// The board's 81 cells as the bits of one 128-bit word, bit y * 9 + x for column x, row y (the
// order of MirrorGrid::GetFreeList). Whole-board questions — which cells are free, what a ball can
// reach — then cost a few word operations instead of a walk over every cell.
// The word is the compiler's `unsigned __int128` where it has one, else WideBits (two 64-bit
// halves, for 32-bit targets; MARBLIX_PORTABLE_CELL_BITS picks it everywhere). The operations are
// templates over the word so that the tests run both kinds side by side.
#include <bit>
#include <cstdint>

#include "rules/mirror_grid.hpp"
#include "rules/wide_bits.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marblix {

#if defined(__SIZEOF_INT128__)
#define MARBLIX_NATIVE_CELL_BITS 1
__extension__ typedef unsigned __int128 NativeCellBits;
#endif

#if defined(MARBLIX_NATIVE_CELL_BITS) && !defined(MARBLIX_PORTABLE_CELL_BITS)
using CellBits = NativeCellBits;
#else
using CellBits = WideBits;
#endif

namespace cell_bits {

constexpr int kWidth = GameConfig::COLUMN_AMOUNT;
template <class Bits>
constexpr Bits kBoardOf = ~Bits{0} >> (128 - GameConfig::CELL_COUNT);
template <class Bits>
constexpr Bits ColumnOf(int x_) {
    Bits b = 0;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y) b |= Bits{1} << (y * kWidth + x_);
    return b;
}
// Cells that have a neighbour to the left, and to the right.
template <class Bits>
constexpr Bits kHasLeftOf = kBoardOf<Bits> & ~ColumnOf<Bits>(0);
template <class Bits>
constexpr Bits kHasRightOf = kBoardOf<Bits> & ~ColumnOf<Bits>(kWidth - 1);

constexpr CellBits kBoard = kBoardOf<CellBits>;
constexpr CellBits kHasLeft = kHasLeftOf<CellBits>;
constexpr CellBits kHasRight = kHasRightOf<CellBits>;

constexpr int Index(TileLocation location_) { return location_.yCord * kWidth + location_.xCord; }
constexpr TileLocation Location(int index_) { return {index_ % kWidth, index_ / kWidth}; }
template <class Bits = CellBits>
constexpr Bits Bit(TileLocation location_) {
    return Bits{1} << Index(location_);
}

// How many bits of each byte of x_ are set, byte by byte.
constexpr std::uint64_t ByteCounts(std::uint64_t x_) {
    x_ = x_ - ((x_ >> 1) & 0x5555555555555555ull);
    x_ = (x_ & 0x3333333333333333ull) + ((x_ >> 2) & 0x3333333333333333ull);
    return (x_ + (x_ >> 4)) & 0x0F0F0F0F0F0F0F0Full;
}

// Set bits of one 64-bit word. Without a popcount instruction in the target, std::popcount is a
// call into the compiler's runtime; the byte counts summed by one multiplication are inline.
constexpr int Count64(std::uint64_t x_) {
#if defined(__POPCNT__)
    return std::popcount(x_);
#else
    return static_cast<int>((ByteCounts(x_) * 0x0101010101010101ull) >> 56);
#endif
}

template <class Bits>
constexpr int Count(Bits bits_) {
    return Count64(static_cast<std::uint64_t>(bits_)) + Count64(static_cast<std::uint64_t>(bits_ >> 64));
}

// Where the n-th set bit of each byte value lies (8 when the byte has fewer bits).
struct ByteSelect {
    std::uint8_t at[256][8]{};
    constexpr ByteSelect() {
        for (int v = 0; v < 256; ++v) {
            int n = 0;
            for (int b = 0; b < 8; ++b) at[v][b] = 8;
            for (int b = 0; b < 8; ++b)
                if (v >> b & 1) at[v][n++] = static_cast<std::uint8_t>(b);
        }
    }
};
inline constexpr ByteSelect kByteSelect;

// The index of the n_-th set bit, counted from bit 0; n_ must be below Count(bits_). Once the
// half of the word is chosen, without a branch: the running totals of the byte counts (one
// multiplication) tell which byte holds the bit, and a table where in that byte it lies.
template <class Bits>
constexpr int NthIndex(Bits bits_, int n_) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    auto word = static_cast<std::uint64_t>(bits_);
    std::uint64_t totals = ByteCounts(word) * kOnes;  // byte k: set bits in bytes 0 to k
    int base = 0;
    if (const int low = static_cast<int>(totals >> 56); n_ >= low) {
        n_ -= low;
        word = static_cast<std::uint64_t>(bits_ >> 64);
        totals = ByteCounts(word) * kOnes;
        base = 64;
    }
    // High bit of byte k set when the totals up to byte k do not pass n_ (all values stay below 128).
    const std::uint64_t notPast = ((static_cast<std::uint64_t>(n_) * kOnes) | kHigh) - totals;
    const int byte = std::countr_zero(~notPast & kHigh) >> 3;
    const int before = static_cast<int>(((totals << 8) >> (8 * byte)) & 0xFF);
    return base + 8 * byte + kByteSelect.at[(word >> (8 * byte)) & 0xFF][n_ - before];
}

// Cells holding exactly `cell_` (size and colour).
template <class Bits = CellBits>
Bits CellsEqual(const MirrorGrid& grid_, MirrorCell cell_) {
    static_assert(sizeof(MirrorCell) == 2 && sizeof(MirrorGrid) == 2 * GameConfig::CELL_COUNT,
                  "the grid is read as 81 two-byte cells in row order");
    const auto* raw = reinterpret_cast<const unsigned char*>(grid_.cells.data());
    const auto want = static_cast<std::uint16_t>(static_cast<unsigned char>(cell_.itemState) |
                                                 static_cast<unsigned char>(cell_.color) << 8);
    Bits bits = 0;
    int i = 0;
#if defined(__SSE2__)
    // Sixteen cells at a time: compare as 16-bit lanes, narrow to bytes, one bit per cell.
    const __m128i key = _mm_set1_epi16(static_cast<short>(want));
    for (; i + 16 <= GameConfig::CELL_COUNT; i += 16) {
        const __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + 2 * i)), key);
        const __m128i b = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + 2 * i + 16)), key);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, b)));
        bits |= Bits{mask} << i;
    }
#endif
    for (; i < GameConfig::CELL_COUNT; ++i) {
        const auto value = static_cast<std::uint16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
        bits |= Bits{value == want} << i;
    }
    return bits;
}

// Cells holding a ball of the given size, whatever its colour.
template <class Bits = CellBits>
Bits CellsOfSize(const MirrorGrid& grid_, ItemState state_) {
    const auto* raw = reinterpret_cast<const unsigned char*>(grid_.cells.data());
    const auto want = static_cast<unsigned char>(state_);
    Bits bits = 0;
    int i = 0;
#if defined(__SSE2__)
    // The size is the low byte of each cell: compare whole lanes after masking the colour off.
    const __m128i key = _mm_set1_epi16(want);
    const __m128i low = _mm_set1_epi16(0x00FF);
    for (; i + 16 <= GameConfig::CELL_COUNT; i += 16) {
        const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + 2 * i)), low);
        const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + 2 * i + 16)), low);
        const auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(a, key), _mm_cmpeq_epi16(b, key))));
        bits |= Bits{mask} << i;
    }
#endif
    for (; i < GameConfig::CELL_COUNT; ++i) bits |= Bits{raw[2 * i] == want} << i;
    return bits;
}

// For every cell in row order, out_[i] = mark_ when the cell holds a ball of size state_, else 0:
// the per-cell flags a search keeps, filled eight cells at a time. out_ has CELL_COUNT entries.
inline void MarkCellsOfSize(const MirrorGrid& grid_, ItemState state_, std::uint16_t mark_, std::uint16_t* out_) {
    const auto* raw = reinterpret_cast<const unsigned char*>(grid_.cells.data());
    const auto want = static_cast<unsigned char>(state_);
    int i = 0;
#if defined(__SSE2__)
    const __m128i key = _mm_set1_epi16(want);
    const __m128i low = _mm_set1_epi16(0x00FF);
    const __m128i mark = _mm_set1_epi16(static_cast<short>(mark_));
    for (; i + 8 <= GameConfig::CELL_COUNT; i += 8) {
        const __m128i size = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + 2 * i)), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out_ + i), _mm_and_si128(_mm_cmpeq_epi16(size, key), mark));
    }
#endif
    for (; i < GameConfig::CELL_COUNT; ++i) out_[i] = raw[2 * i] == want ? mark_ : 0;
}

// Every cell connected to seed_ through cells of open_ (a Full ball blocks, so open_ is usually
// the cells without one); the seed itself is always in the answer.
template <class Bits>
constexpr Bits Reach(Bits seed_, Bits open_) {
    Bits reach = seed_;
    for (;;) {
        const Bits grown = reach | ((((reach << 1) & kHasLeftOf<Bits>) | ((reach >> 1) & kHasRightOf<Bits>) |
                                     (reach << kWidth) | (reach >> kWidth)) &
                                    open_);
        if (grown == reach) return reach;
        reach = grown;
    }
}

}  // namespace cell_bits
}  // namespace marblix
