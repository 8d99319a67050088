// Watching a recorded game on the real board: every turn played back with the animations of play
// at the chosen speed, to the game's own last board and score; the board takes no input meanwhile
// and nothing of the watched game is kept.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "board/replay_watch.hpp"
#include "platform/core/time.hpp"
#include "platform/widgets/text.hpp"
#include "rules/replay.hpp"
#include "rules/replay_verifier.hpp"
#include "rules/saved_game.hpp"
#include "screens/screens_fixture.hpp"
#include "support/recorded_games.hpp"

namespace marblix::screentest {
namespace {

class ReplayWatchTest : public ScreensTest {
protected:
    ReplayWatch* Watch(const std::string& replay) {
        TutorialDone();
        GameManager::Place(tw.world()).watchReplay = replay;
        OpenPlay("Normal");
        tw.Step(2);
        return tw.world().FindObjectOfType<ReplayWatch>();
    }
    // Runs the watch until it has shown every turn; the seconds of game time it took.
    double RunToEnd(ReplayWatch& watch, double most = 3600) {
        double ran = 0;
        while (!watch.Ended() && ran < most) {
            tw.RunSeconds(1.0);
            ran += 1.0;
        }
        return ran;
    }
};

TEST_F(ReplayWatchTest, WatchingEndsOnTheGamesBoardAndScoreAtEverySpeed) {
    const testing_support::RecordedGame game = testing_support::PlayRecordedGame(7);
    const ReplayVerdict verdict = VerifyReplay(game.replay);
    ASSERT_TRUE(verdict.legal);
    ASSERT_GT(game.turns, 20);
    double realAt1 = 0;
    for (int speed : {1, 4}) {
        SCOPED_TRACE(speed);
        prefs().SetString("SAVE_NORMAL", "");
        ReplayWatch* watch = Watch(game.replay);
        ASSERT_NE(watch, nullptr);
        ASSERT_NE(watch->playback(), nullptr);
        watch->SetSpeed(speed);
        EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);  // no input while watching

        // Unscaled frames until the end: four times faster is about a quarter of the frames.
        const long long before = engine::Time::frameCount();
        RunToEnd(*watch);
        const auto frames = static_cast<double>(engine::Time::frameCount() - before);
        ASSERT_TRUE(watch->Ended());
        if (speed == 1) realAt1 = frames;
        if (speed == 4) {
            EXPECT_LT(frames, realAt1 / 2);
        }

        const BaseGrid& board = *BaseGrid::Live();
        EXPECT_EQ(watch->playback()->turn(), game.turns);
        EXPECT_EQ(board.session.score, game.score);
        EXPECT_EQ(board.point(), game.score);
        EXPECT_EQ(WriteSavedGame(board.session.grid, board.session.score, GameMode::Normal), verdict.board);
        // What the cells show is the session's last board.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const BaseTile* tile = BaseGrid::GetTile({x, y});
                ASSERT_NE(tile, nullptr);
                EXPECT_EQ(tile->item() != nullptr, !board.session.grid.At({x, y}).IsEmpty()) << x << "," << y;
            }
        // Nothing was kept and no game-over dialog came.
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), "");
        EXPECT_EQ(prefs().GetString("REPLAY_NORMAL"), "");
        EXPECT_EQ(prefs().GetString("BEST_REPLAY_NORMAL"), "");
        EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
        EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing);
        watch->SetSpeed(1);
    }
}

TEST_F(ReplayWatchTest, PauseHoldsTheTurnAndTheScrubberSeeksAnyTurn) {
    const testing_support::RecordedGame game = testing_support::PlayRecordedGame(7);
    ReplayWatch* watch = Watch(game.replay);
    ASSERT_NE(watch, nullptr);
    tw.RunSeconds(3.0);
    watch->SetPaused(true);
    tw.RunSeconds(2.0);  // the turn on show ends
    const int held = watch->playback()->turn();
    EXPECT_GT(held, 0);
    tw.RunSeconds(5.0);
    EXPECT_EQ(watch->playback()->turn(), held);

    // Seek to turn 10 and to the end: the board is the game's after that many turns.
    for (int to : {10, game.turns}) {
        watch->SeekTo(to);
        tw.Step(2);
        ReplayPlayback playback(ReadReplay(game.replay));
        playback.Seek(to);
        EXPECT_EQ(watch->playback()->turn(), to);
        EXPECT_EQ(BaseGrid::Live()->session.grid, playback.session().grid);
        EXPECT_EQ(BaseGrid::Live()->point(), playback.session().score);
    }
    EXPECT_TRUE(watch->Ended());
    // Unpaused at the end: nothing more to play.
    watch->SetPaused(false);
    tw.RunSeconds(2.0);
    EXPECT_EQ(watch->playback()->turn(), game.turns);

    // A speed that is not on offer changes nothing; the speeds go round.
    watch->SetSpeed(3);
    EXPECT_EQ(watch->speed(), 1);
    for (int expected : {2, 4, 1}) {
        watch->NextSpeed();
        EXPECT_EQ(watch->speed(), expected);
    }
}

TEST_F(ReplayWatchTest, TheKeysPauseSeekAndPickTheSpeedAndTheCaptionSaysSo) {
    const testing_support::RecordedGame game = testing_support::PlayRecordedGame(7);
    ReplayWatch* watch = Watch(game.replay);
    ASSERT_NE(watch, nullptr);
    tw.PressKey(engine::Key::Return);
    EXPECT_TRUE(watch->paused());
    tw.RunSeconds(2.0);
    watch->SeekTo(0);
    tw.Step(2);
    ASSERT_EQ(watch->playback()->turn(), 0);
    tw.PressKey(engine::Key::PageDown);
    tw.Step(2);
    tw.PressKey(engine::Key::Right);
    tw.Step(2);
    EXPECT_EQ(watch->playback()->turn(), 11);
    tw.PressKey(engine::Key::Left);
    tw.Step(2);
    EXPECT_EQ(watch->playback()->turn(), 10);
    tw.PressKey(engine::Key::Num3);
    EXPECT_EQ(watch->speed(), 4);
    tw.Step(1);
    ASSERT_TRUE(watch->caption);
    EXPECT_EQ(watch->caption->text, "PAUSED 4x   TURN 10 / " + std::to_string(game.turns));
    tw.PressKey(engine::Key::Num1);
    tw.PressKey(engine::Key::Return);
    EXPECT_FALSE(watch->paused());
    EXPECT_EQ(ReplayWatch::CaptionText(2, 3, 40, false), "WATCHING 2x   TURN 3 / 40");
}

}  // namespace
}  // namespace marblix::screentest
