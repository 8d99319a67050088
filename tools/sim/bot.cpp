/*
 * Picks the bot's move by trying each Full ball on each cell it can reach and rating the landing
 * cell by the longest same-colour run the ball would form there. A flood fill from the ball finds
 * the cells, and RunThrough rates each one as it is found. Moves that share the top rating are
 * collected, and one of them is drawn with the dice.
 */
#include "bot.hpp"

#include <vector>

namespace marblix::sim {
namespace {

constexpr int kAxes[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Longest run of Full balls of `color` through `at` if a ball of that colour stood there and the
// cell `vacated` were empty.
int RunThrough(const MirrorGrid& board, TileLocation at, TileLocation vacated, ItemColor color) {
    int best = 0;
    for (const auto& axis : kAxes) {
        // Starts at 1 for the moved ball itself, then adds the neighbours on both sides of the
        // axis.
        int run = 1;
        for (int sign : {-1, 1}) {
            TileLocation c{at.xCord + sign * axis[0], at.yCord + sign * axis[1]};
            // The board still shows the ball at its old cell, so that cell must end the run. With
            // matching balls at x 0 to 3 of a row, moving the one at 0 to 4 gives 4, not 5.
            while (IsOnBoard(c) && !(c == vacated) && board.At(c).IsFull() && board.At(c).color == color) {
                ++run;
                c = {c.xCord + sign * axis[0], c.yCord + sign * axis[1]};
            }
        }
        if (run > best) best = run;
    }
    return best;
}

}  // namespace

std::optional<BotMove> ChooseMove(const MirrorGrid& board_, Dice& random_) {
    std::vector<BotMove> best;
    int bestValue = -1;
    for (int fy = 0; fy < GameConfig::ROW_AMOUNT; ++fy)
        for (int fx = 0; fx < GameConfig::COLUMN_AMOUNT; ++fx) {
            const TileLocation from{fx, fy};
            if (!board_.At(from).IsFull()) continue;
            const ItemColor color = board_.At(from).color;
            // Cells this ball can reach: connected to it through cells without a Full ball.
            bool reached[9][9] = {};
            TileLocation stack[GameConfig::CELL_COUNT];
            int top = 0;
            stack[top++] = from;
            reached[fy][fx] = true;
            while (top > 0) {
                const TileLocation c = stack[--top];
                const TileLocation next[4] = {
                    {c.xCord - 1, c.yCord}, {c.xCord + 1, c.yCord}, {c.xCord, c.yCord - 1}, {c.xCord, c.yCord + 1}};
                for (const TileLocation& n : next) {
                    if (!IsOnBoard(n) || reached[n.yCord][n.xCord] || board_.At(n).IsFull()) continue;
                    // Marking a cell when it is pushed, not when it is popped, puts it on the
                    // stack at most once, so one slot per cell is enough.
                    reached[n.yCord][n.xCord] = true;
                    stack[top++] = n;
                    const int run = RunThrough(board_, n, from, color);
                    const int value = run >= GameConfig::MATCHED_COUNT ? 100 + run : run;
                    if (value > bestValue) {
                        // A better value drops the earlier ties; the starting value of -1 loses to
                        // any run, which is at least 1.
                        bestValue = value;
                        best.clear();
                    }
                    if (value == bestValue) best.push_back({from, n});
                }
            }
        }
    if (best.empty()) return std::nullopt;
    return best[static_cast<std::size_t>(random_.Range(0, static_cast<int>(best.size())))];
}

}  // namespace marblix::sim
