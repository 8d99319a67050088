#include "rules/move_hint.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/dice.hpp"
#include "rules/path_finder.hpp"

namespace marblix {
namespace {

// Board from text, top row (8) first: a colour letter (GBRPYO) a Full ball, the same in lower
// case a Half one, '.' empty.
MirrorGrid HintBoard(const std::vector<std::string>& rows_) {
    MirrorGrid grid;
    const std::string letters = "GBRPYO";
    for (int r = 0; r < 9; ++r)
        for (int x = 0; x < 9; ++x) {
            const char c = rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            const int y = 8 - r;
            for (std::size_t i = 0; i < letters.size(); ++i) {
                if (c == letters[i]) grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>(i));
                if (c == letters[i] - 'A' + 'a') grid.Set({x, y}, ItemState::Half, static_cast<ItemColor>(i));
            }
        }
    return grid;
}

struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    std::optional<MoveHint> want;
};

const std::vector<HintCase> kHintCases{
    {"CompletesAFourInARow",
     {".........", ".........", ".........", ".........", "RRRR.....", ".........", ".........", ".........",
      "........R"},
     MoveHint{{8, 0}, {4, 4}, 5}},
    {"CompletesADiagonal",
     {".........", ".........", ".........", ".........", "...Y.....", "..Y......", ".Y.......", "Y........",
      "......Y.."},
     MoveHint{{6, 0}, {4, 5}, 5}},
    {"AWalledInBallIsNotChosenEvenWithTheBetterLine",
     // The fifth Red ball is shut in; the best left is the row's end ball moved to its other end.
     {".........", ".........", ".........", ".........", "RRRR.....", ".........", "......BYP", "......ORG",
      "......PBY"},
     MoveHint{{0, 4}, {4, 4}, 4}},
    {"AHalfBallEndsALineButCanBeLandedOn",
     {".........", ".........", ".........", ".........", "OOOOo....", ".........", ".........", ".........",
      "........O"},
     MoveHint{{8, 0}, {4, 4}, 5}},
    {"NoFullBallNoHint",
     {".........", ".........", ".........", ".........", "rrr......", ".........", ".........", ".........",
      "........."},
     std::nullopt},
};

class MoveHintTable : public ::testing::TestWithParam<HintCase> {};

TEST_P(MoveHintTable, TheHintIsTheMoveWithTheLongestLine) {
    EXPECT_EQ(FindMoveHint(HintBoard(GetParam().rows)), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Boards, MoveHintTable, ::testing::ValuesIn(kHintCases),
                         [](const auto& info_) { return std::string(info_.param.name); });

TEST(MoveHint, OnCrowdedRandomBoardsTheHintIsLegalAndNoLegalMoveMakesALongerLine) {
    Dice dice(2027);
    for (int board = 0; board < 200; ++board) {
        MirrorGrid grid;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const int roll = dice.Range(0, 10);
                if (roll < 5) grid.Set({x, y}, ItemState::Full, static_cast<ItemColor>(dice.Range(0, 6)));
                if (roll == 5) grid.Set({x, y}, ItemState::Half, static_cast<ItemColor>(dice.Range(0, 6)));
            }
        int best = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                for (int ty = 0; ty < 9; ++ty)
                    for (int tx = 0; tx < 9; ++tx) {
                        const MirrorCell& ball = grid.At({x, y});
                        if (!ball.IsFull() || grid.At({tx, ty}).IsFull() || !GetPath(grid, {x, y}, {tx, ty})) continue;
                        best = std::max(best, LineLengthAt(grid, {tx, ty}, ball.color, {x, y}));
                    }
        const std::optional<MoveHint> hint = FindMoveHint(grid);
        if (best == 0) {
            EXPECT_FALSE(hint.has_value()) << grid.ToString();
            continue;
        }
        ASSERT_TRUE(hint.has_value()) << grid.ToString();
        EXPECT_TRUE(grid.At(hint->from).IsFull());
        EXPECT_FALSE(grid.At(hint->to).IsFull());
        EXPECT_TRUE(GetPath(grid, hint->from, hint->to).has_value()) << "a legal move";
        EXPECT_EQ(hint->lineLength, best) << grid.ToString();
        EXPECT_EQ(hint->lineLength, LineLengthAt(grid, hint->to, grid.At(hint->from).color, hint->from));
    }
}

}  // namespace
}  // namespace marblix
