// The play scene and the rules on their own, played by marblix-sim's bot, play one game alike: the
// same seed deals the same board, and the same moves give the same boards, score and coins, turn
// by turn — and the scene shows, ball for ball, the board the rules hold.
#include <optional>

#include "rules/play_session.hpp"
#include "board_fixture.hpp"
#include "bot.hpp"

namespace marblix::testing {
namespace {

using SceneAndRulesTest = BoardTest;

TEST_F(SceneAndRulesTest, ASeededGameThroughTheSceneMatchesTheRulesTurnByTurn) {
    tw.RunSeconds(kOpening);
    // The test world runs on seed 12345, and this is the run's first board.
    PlaySession rules(SessionSeed(12345, 0));
    rules.NewGame();
    Dice bot(7);
    ASSERT_EQ(grid().session.grid, rules.grid) << "the same seed deals the same opening";

    int turns = 0, lines = 0;
    for (int turn = 0; turn < 40 && !rules.isGameOver; ++turn) {
        const std::optional<sim::BotMove> move = sim::ChooseMove(rules.grid, bot);
        ASSERT_TRUE(move.has_value());
        const TurnResult expected = rules.Move(move->from, move->to);
        lines += !expected.vanished.empty();
        Tap(move->from.xCord, move->from.yCord);
        Tap(move->to.xCord, move->to.yCord);
        tw.RunSeconds(expected.vanished.empty() ? 1.5 : 1.5 + BaseGrid::VANISH_WAIT + BaseGrid::SCORE_WAIT);
        ++turns;

        const PlaySession& scene = grid().session;
        ASSERT_EQ(scene.grid, rules.grid) << "turn " << turn;
        ASSERT_EQ(scene.score, rules.score) << "turn " << turn;
        ASSERT_EQ(scene.collectedGold, rules.collectedGold) << "turn " << turn;
        ASSERT_EQ(grid().nextColors(), std::vector<ItemColor>(rules.nextColors.begin(), rules.nextColors.end()));
        // Kept as played, the full board of the last chance too (the game ends with the game-over
        // dialog).
        EXPECT_EQ(engine::PreferenceStore::Shared().GetString("SAVE_NORMAL"), rules.SavedText()) << "turn " << turn;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const MirrorCell want = rules.grid.At({x, y});
                const BaseItem* shown = ball(x, y);
                ASSERT_EQ(shown != nullptr, !want.IsEmpty()) << "turn " << turn << " cell " << x << "," << y;
                if (!shown) continue;
                EXPECT_EQ(shown->color, want.color) << "turn " << turn << " cell " << x << "," << y;
                EXPECT_EQ(shown->state(), want.itemState) << "turn " << turn << " cell " << x << "," << y;
            }
    }
    EXPECT_GE(turns, 10);
    EXPECT_GE(lines, 1) << "the game included a vanished line";
    EXPECT_EQ(grid().point(), rules.score);
}

}  // namespace
}  // namespace marblix::testing
