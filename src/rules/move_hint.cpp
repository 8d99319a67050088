#include "rules/move_hint.hpp"

#include <algorithm>
#include <array>

namespace marblix {

namespace {

constexpr int kColumns = GameConfig::COLUMN_AMOUNT;
constexpr int kRows = GameConfig::ROW_AMOUNT;

bool OnBoard(int x_, int y_) { return x_ >= 0 && x_ < kColumns && y_ >= 0 && y_ < kRows; }

// Cells a ball at start_ can reach: everything but Full balls is passable.
std::array<bool, GameConfig::CELL_COUNT> Reachable(const MirrorGrid& grid_, TileLocation start_) {
    std::array<bool, GameConfig::CELL_COUNT> seen{};
    std::array<TileLocation, GameConfig::CELL_COUNT> queue{};
    std::size_t head = 0, tail = 0;
    queue[tail++] = start_;
    seen[static_cast<std::size_t>(start_.yCord * kColumns + start_.xCord)] = true;
    constexpr std::array<std::array<int, 2>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (head < tail) {
        const TileLocation at = queue[head++];
        for (const auto& [dx, dy] : kSteps) {
            const int x = at.xCord + dx, y = at.yCord + dy;
            if (!OnBoard(x, y)) continue;
            const auto index = static_cast<std::size_t>(y * kColumns + x);
            if (seen[index] || grid_.At({x, y}).IsFull()) continue;
            seen[index] = true;
            queue[tail++] = {x, y};
        }
    }
    seen[static_cast<std::size_t>(start_.yCord * kColumns + start_.xCord)] = false;  // staying is no move
    return seen;
}

}  // namespace

int LineLengthAt(const MirrorGrid& grid_, TileLocation cell_, ItemColor color_, TileLocation vacated_) {
    auto same = [&](int x_, int y_) {
        if (!OnBoard(x_, y_) || TileLocation{x_, y_} == vacated_) return false;
        const MirrorCell& c = grid_.At({x_, y_});
        return c.IsFull() && c.color == color_;
    };
    constexpr std::array<std::array<int, 2>, 4> kLines{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    int longest = 1;
    for (const auto& [dx, dy] : kLines) {
        int length = 1;
        for (int k = 1; same(cell_.xCord + k * dx, cell_.yCord + k * dy); ++k) ++length;
        for (int k = 1; same(cell_.xCord - k * dx, cell_.yCord - k * dy); ++k) ++length;
        longest = std::max(longest, length);
    }
    return longest;
}

std::optional<MoveHint> FindMoveHint(const MirrorGrid& grid_) {
    std::optional<MoveHint> best;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const MirrorCell& ball = grid_.At({x, y});
            if (!ball.IsFull()) continue;
            const auto reachable = Reachable(grid_, {x, y});
            for (int ty = 0; ty < kRows; ++ty)
                for (int tx = 0; tx < kColumns; ++tx) {
                    if (!reachable[static_cast<std::size_t>(ty * kColumns + tx)]) continue;
                    const int length = LineLengthAt(grid_, {tx, ty}, ball.color, {x, y});
                    if (!best || length > best->lineLength) best = MoveHint{{x, y}, {tx, ty}, length};
                }
        }
    return best;
}

}  // namespace marblix
