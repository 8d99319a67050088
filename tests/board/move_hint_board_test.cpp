// The move hint on the board: after twenty seconds of Normal play without a move the rules' hint
// lights its ball and cell; a tap puts it out; switched off, or in Arcade, it never shows.
#include <vector>

#include "board/board_fixture.hpp"
#include "presentation/move_hints.hpp"

namespace marblix::testing {
namespace {

class MoveHintBoardTest : public BoardTest, public ::testing::WithParamInterface<GameMode> {
protected:
    const char* SceneName() const override { return GetParam() == GameMode::Arcade ? "Arcade" : "Normal"; }
    // Four Red balls in row 4 and a fifth at (8, 0): the hint is (8, 0) to (4, 4).
    void LayOutALineToComplete() {
        std::vector<Ball> balls;
        for (int x = 0; x < 4; ++x) balls.push_back({x, 4, ItemColor::Red});
        balls.push_back({8, 0, ItemColor::Red});
        Layout(balls);
    }
    static bool Lit(int x, int y) { return tile(x, y).IsLightShown(); }
};

TEST_P(MoveHintBoardTest, TwentySecondsWithoutAMoveLightTheHintInNormalOnly) {
    LayOutALineToComplete();
    tw.RunSeconds(kMoveHintSeconds - 3);
    EXPECT_FALSE(Lit(8, 0));
    tw.RunSeconds(4.0);
    const bool normal = GetParam() == GameMode::Normal;
    EXPECT_EQ(Lit(8, 0), normal) << "the ball";
    EXPECT_EQ(Lit(4, 4), normal) << "the cell that completes the line";
    if (!normal) return;

    Tap(2, 2);  // a tap on an empty cell with nothing chosen: the hint goes, its clock starts again
    EXPECT_FALSE(Lit(8, 0));
    EXPECT_FALSE(Lit(4, 4));
    tw.RunSeconds(kMoveHintSeconds - 3);
    EXPECT_FALSE(Lit(8, 0));
    tw.RunSeconds(4.0);
    EXPECT_TRUE(Lit(8, 0));

    Move(8, 0, 4, 4);  // the hinted move: the line vanishes
    EXPECT_FALSE(Lit(4, 4));
    EXPECT_EQ(ball(0, 4), nullptr);
}

TEST_P(MoveHintBoardTest, SwitchedOffTheHintNeverShows) {
    SetMoveHintsEnabled(false);
    LayOutALineToComplete();
    tw.RunSeconds(kMoveHintSeconds + 5);
    EXPECT_FALSE(Lit(8, 0));
    EXPECT_FALSE(Lit(4, 4));
    SetMoveHintsEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Modes, MoveHintBoardTest, ::testing::Values(GameMode::Normal, GameMode::Arcade),
                         [](const auto& info_) { return std::string(ToString(info_.param)); });

}  // namespace
}  // namespace marblix::testing
