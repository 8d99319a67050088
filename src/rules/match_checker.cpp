#include "rules/match_checker.hpp"

#include <cstdint>

#include "rules/board_geometry.hpp"
#include "rules/cell_bits.hpp"

namespace marblix {
namespace {

constexpr int kWidth = GameConfig::COLUMN_AMOUNT;
constexpr int kHeight = GameConfig::ROW_AMOUNT;

// The four axes, each as its first direction then its second: horizontal (left, right),
// vertical (down, up), rising diagonal (down-left, up-right), falling diagonal (up-left, down-right).
constexpr int kDx[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
constexpr int kDy[8] = {0, 0, -1, 1, -1, 1, 1, -1};

// How many steps fit on the board from each cell in each direction.
struct Reach {
    std::int8_t steps[kHeight][kWidth][8];
    constexpr Reach() : steps{} {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int d = 0; d < 8; ++d) {
                    int n = 0;
                    for (int cx = x + kDx[d], cy = y + kDy[d]; cx >= 0 && cx < kWidth && cy >= 0 && cy < kHeight;
                         cx += kDx[d], cy += kDy[d])
                        ++n;
                    steps[y][x][d] = static_cast<std::int8_t>(n);
                }
    }
};
constexpr Reach kReach;

// Cells after (x, y) in direction d holding a Full ball of `color`, without a break.
int Run(const MirrorGrid& grid, int x, int y, int d, ItemColor color) {
    const int most = kReach.steps[y][x][d];
    const MirrorCell want{ItemState::Full, color};
    int n = 0;
    while (n < most) {
        x += kDx[d];
        y += kDy[d];
        if (!(grid.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == want)) break;
        ++n;
    }
    return n;
}

// The four axes as the index step to the next cell of a line: right, up, up-right, up-left.
constexpr int kStep[4] = {1, kWidth, kWidth + 1, kWidth - 1};
constexpr int kSpan = GameConfig::MATCHED_COUNT - 1;  // steps from a line's first cell to its last

// Per axis: the cells from which a line of MATCHED_COUNT stays on the board without wrapping, and
// for each cell the cells a span or less before it along the axis (as indices: those below 0 are
// left out; a start there that wraps is not in `axis`).
struct LineStarts {
    CellBits axis[4]{};
    CellBits before[4][GameConfig::CELL_COUNT]{};
    constexpr LineStarts() {
        for (int a = 0; a < 4; ++a)
            for (int c = 0; c < GameConfig::CELL_COUNT; ++c)
                for (int k = 0; k <= kSpan; ++k)
                    if (c - k * kStep[a] >= 0) before[a][c] |= CellBits{1} << (c - k * kStep[a]);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool right = x + kSpan < kWidth, up = y + kSpan < kHeight, left = x - kSpan >= 0;
                const CellBits bit = cell_bits::Bit({x, y});
                if (right) axis[0] |= bit;
                if (up) axis[1] |= bit;
                if (right && up) axis[2] |= bit;
                if (left && up) axis[3] |= bit;
            }
    }
};
constexpr LineStarts kLineStarts;

// The cells of `balls` that start a line of MATCHED_COUNT along axis a and lie a span or less
// before `cell` on it; a constant step lets the shifts be plain instructions.
template <int a>
CellBits LinesBefore(CellBits balls, int cell) {
    constexpr int s = kStep[a];
    CellBits starts = balls & kLineStarts.axis[a];
    for (int k = 1; k <= kSpan; ++k) starts &= balls >> (k * s);
    return starts & kLineStarts.before[a][cell];
}

// Whether a line of at least MATCHED_COUNT cells of `balls` runs through `cell`, with no branch
// on the board's contents: on each axis, the cells that start a line are those whose next cells
// along it are all in `balls`, and the line passes `cell` when one starts at most a span before it.
bool LineThrough(CellBits balls, int cell) {
    return (LinesBefore<0>(balls, cell) | LinesBefore<1>(balls, cell) | LinesBefore<2>(balls, cell) |
            LinesBefore<3>(balls, cell)) != 0;
}

}  // namespace

MatchGroup CheckMatch(const MirrorGrid& grid_, TileLocation destination_, BoardPoint& sPos_) {
    MatchGroup result;
    if (!IsOnBoard(destination_)) return result;
    const ItemColor color = grid_.At(destination_).color;
    if (color == ItemColor::None) return result;
    const int x0 = destination_.xCord, y0 = destination_.yCord;
    // Most cells have no line: say so without walking the axes.
    const CellBits balls = cell_bits::CellsEqual(grid_, {ItemState::Full, color}) | cell_bits::Bit(destination_);
    if (!LineThrough(balls, cell_bits::Index(destination_))) return result;

    // Lines on different axes share only the destination, so each line adds all its other cells.
    int lines = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const int d1 = 2 * axis, d2 = 2 * axis + 1;
        const int first = Run(grid_, x0, y0, d1, color);
        const int second = Run(grid_, x0, y0, d2, color);
        const int length = 1 + first + second;
        if (length < GameConfig::MATCHED_COUNT) continue;
        if (++lines == 1) result.push_back(destination_);
        BoardPoint p = BoardGeometry::CellPosition(destination_);
        float sumX = p.x, sumY = p.y;
        for (int k = 1; k <= first; ++k) {
            const TileLocation cell{x0 + k * kDx[d1], y0 + k * kDy[d1]};
            result.push_back(cell);
            p = BoardGeometry::CellPosition(cell);
            sumX += p.x;
            sumY += p.y;
        }
        for (int k = 1; k <= second; ++k) {
            const TileLocation cell{x0 + k * kDx[d2], y0 + k * kDy[d2]};
            result.push_back(cell);
            p = BoardGeometry::CellPosition(cell);
            sumX += p.x;
            sumY += p.y;
        }
        const float n = static_cast<float>(length);
        sPos_ = {sumX / n, sumY / n};
    }
    if (lines > 1) sPos_ = BoardGeometry::CellPosition(destination_);
    return result;
}

}  // namespace marblix
