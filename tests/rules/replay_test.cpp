#include "rules/replay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/daily_deal.hpp"
#include "rules/item_turns.hpp"
#include "rules/replay_playback.hpp"
#include "rules/replay_verifier.hpp"

namespace marblix {
namespace {

// A random legal turn: now and then an undo or an item, otherwise a move with a route. False when
// no move is left.
bool PlayATurn(PlaySession& game, Dice& dice, int turn, TurnResult& result) {
    if (turn % 7 == 6 && game.CanUndo()) {
        game.Undo(result);
        return true;
    }
    const CellList full = [&] {
        CellList cells;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (game.grid.At({x, y}).IsFull()) cells.push_back({x, y});
        return cells;
    }();
    if (full.empty()) return false;
    if (turn % 11 == 10) {
        const PowerItemID item = turn % 3 == 0   ? PowerItemID::Hammer
                                 : turn % 3 == 1 ? PowerItemID::Bomb
                                                 : PowerItemID::TNT;
        UseItem(game, item, full[static_cast<std::size_t>(dice.Range(0, static_cast<int>(full.size())))], result);
        if (result.Changed()) return true;
    }
    for (int attempt = 0; attempt < 400; ++attempt) {
        const TileLocation from = full[static_cast<std::size_t>(dice.Range(0, static_cast<int>(full.size())))];
        const TileLocation to{dice.Range(0, 9), dice.Range(0, 9)};
        game.Move(from, to, result);
        if (result.Changed()) return true;
    }
    return false;
}

// Plays turns until the game ends or `turns` were played; Arcade's clock runs `step` a turn and
// while a ball is on its way, as on the board.
void Play(PlaySession& game, std::uint64_t seed, int turns, float step = 0.7f) {
    Dice dice(seed * 31 + 7);
    TurnResult result;
    for (int t = 0; t < turns && !game.isGameOver; ++t) {
        if (game.mode == GameMode::Arcade && game.AdvanceTime(step)) break;
        if (!PlayATurn(game, dice, t, result)) break;
        if (game.mode == GameMode::Arcade)
            game.AdvanceTime(GameConfig::UNDO_SECONDS_PER_CELL * static_cast<float>(result.route.size()));
    }
}

void ExpectVerifiesTo(const PlaySession& game, int coins) {
    const ReplayVerdict verdict = VerifyReplay(game.replay.Text());
    ASSERT_TRUE(verdict.legal) << verdict.reason << "\n" << game.replay.Text();
    EXPECT_EQ(verdict.mode, game.mode);
    EXPECT_EQ(verdict.score, game.score);
    EXPECT_EQ(verdict.coins, coins);
    EXPECT_EQ(verdict.board, WriteSavedGame(game.grid, game.score, GameMode::Normal));
}

TEST(Replay, EveryGamePlaysAgainToItsBoardScoreAndCoins) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Arcade})
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            PlaySession game(seed * 977, mode);
            game.NewGame();
            Play(game, seed, 400);
            ExpectVerifiesTo(game, game.collectedGold);
        }
}

TEST(Replay, IsAFewBytesATurn) {
    PlaySession game(5);
    game.NewGame();
    Play(game, 5, 300);
    const ReplayRead read = ReadReplay(game.replay.Text());
    ASSERT_TRUE(read) << read.error;
    ASSERT_GT(read.turns.size(), 20u);
    EXPECT_LE(game.replay.Text().size(), 30 + 6 * read.turns.size());
}

// A resumed game is a new session on the saved text, with dice of a new seed; the replay says so
// and stays exact across any number of resumes.
TEST(Replay, AResumedGameContinuesTheSameReplay) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        PlaySession game(4242, mode);
        game.NewGame();
        int coinsBefore = 0;
        for (int leg = 0; leg < 4 && !game.isGameOver; ++leg) {
            Play(game, 100 + static_cast<std::uint64_t>(leg), 25);
            coinsBefore += game.collectedGold;
            const std::string saved = game.SavedText(), replay = game.replay.Text();
            PlaySession resumed(9000 + static_cast<std::uint64_t>(leg), mode);
            resumed.Load(*ReadSavedGame(saved, mode).game);
            ASSERT_TRUE(resumed.ContinueReplay(replay)) << ToString(mode) << " leg " << leg;
            game = resumed;
        }
        Play(game, 77, 30);
        ExpectVerifiesTo(game, coinsBefore + game.collectedGold);
    }
}

TEST(Replay, ASavedGameItsReplayDoesNotLeadToPlaysOnUnrecorded) {
    PlaySession game(31);
    game.NewGame();
    Play(game, 31, 20);
    const std::string replay = game.replay.Text();
    Play(game, 32, 5);  // the saved text moved on, the replay kept did not
    PlaySession resumed(1, GameMode::Normal);
    resumed.Load(*ReadSavedGame(game.SavedText(), GameMode::Normal).game);
    EXPECT_FALSE(resumed.ContinueReplay(replay));
    EXPECT_FALSE(resumed.replay.Recording());
    EXPECT_FALSE(resumed.ContinueReplay(""));
    PlaySession arcade(1, GameMode::Arcade);
    arcade.Load(*ReadSavedGame(game.SavedText(), GameMode::Normal).game);
    EXPECT_FALSE(arcade.ContinueReplay(replay)) << "a Normal replay does not continue an Arcade game";
}

TEST(Replay, TheTutorialRecordsNothing) {
    PlaySession game(3);
    game.isTutorial = true;
    game.NewGame();
    Play(game, 3, 10);
    EXPECT_FALSE(game.replay.Recording());
    EXPECT_EQ(game.replay.Text(), "");
}

// Replays that are not legal games, each refused with its reason.
TEST(Replay, ForgedOrDamagedReplaysAreRefused) {
    PlaySession normal(11);
    normal.NewGame();
    Play(normal, 11, 120);
    const std::string good = normal.replay.Text();
    ASSERT_TRUE(VerifyReplay(good).legal);
    PlaySession arcade(12, GameMode::Arcade);
    arcade.NewGame();
    Play(arcade, 12, 60);
    const std::string arcadeGood = arcade.replay.Text();
    ASSERT_TRUE(VerifyReplay(arcadeGood).legal);

    const std::size_t firstMove = good.find(" m");
    // The first move's start moved to an empty corner cell or one that holds nothing.
    std::string changedMove = good;
    changedMove.replace(firstMove + 2, 2, "88");
    std::string lastClockLate = arcadeGood;
    lastClockLate.replace(lastClockLate.rfind('@') + 1, std::string::npos, "120000");
    std::string clockBack = arcadeGood + " u@0";
    // Two moves at the same millisecond: the second while the first ball still runs.
    std::string tooFast = "R1 A 12";
    {
        PlaySession fast(12, GameMode::Arcade);
        fast.NewGame();
        Dice dice(4);
        TurnResult result;
        for (int t = 0; t < 2; ++t) PlayATurn(fast, dice, 0, result);
        tooFast = fast.replay.Text();
    }
    std::string manyTurns = "R1 N 5";
    for (int i = 0; i < 20001; ++i) manyTurns += " u";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // a part of the reason given
    };
    const std::vector<Case> cases = {
        {"a changed move", changedMove, "turn 1"},
        {"a move with no route", "R1 N 11 m0000", "turn 1"},
        {"an undo with nothing to take back", "R1 N 11 u", "turn 1: a turn the rules refuse"},
        {"an Arcade turn after the time", lastClockLate, "after the time was up"},
        {"an Arcade clock running backwards", clockBack, "backwards"},
        {"an Arcade turn while a ball still runs", tooFast, "still on its way"},
        {"an Arcade turn without its clock", "R1 A 12 m0011", "without its clock"},
        {"a clock in a Normal game", "R1 N 12 m0011@5", "clock in a Normal"},
        {"a truncated turn", good.substr(0, firstMove + 4), "turn 1"},
        {"a truncated header", "R1 N", "not a replay"},
        {"an unknown mode", "R1 X 4", "unknown mode"},
        {"a seed that is no number", "R1 N 12x", "seed"},
        {"an unknown kind of turn", "R1 N 12 z11", "unknown kind"},
        {"a cell off the board", "R1 N 12 h99", "item without its cell"},
        {"a trailing space", good + " ", "empty turn"},
        {"more turns than allowed", manyTurns, "more than 20000 turns"},
        {"more bytes than allowed", std::string(256 * 1024 + 1, 'u'), "longer than"},
        {"no replay at all", "", "not a replay"},
    };
    for (const Case& c : cases) {
        const ReplayVerdict verdict = VerifyReplay(c.text);
        EXPECT_FALSE(verdict.legal) << c.what;
        EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << c.what << ": " << verdict.reason;
    }
}

}  // namespace
}  // namespace marblix

namespace marblix {
namespace {

// The daily board deals by its day alone, and its replay names the day, not a seed.
TEST(Replay, ADailyBoardsReplayNamesItsDayAndPlaysAgain) {
    PlaySession game(DailySeed(20457));
    game.dailyDay = 20457;
    game.NewGame();
    Play(game, 8, 60);
    EXPECT_EQ(game.replay.Text().rfind("R1 D 20457", 0), 0u) << game.replay.Text();
    const ReplayVerdict verdict = VerifyReplay(game.replay.Text());
    ASSERT_TRUE(verdict.legal) << verdict.reason;
    EXPECT_EQ(verdict.day, 20457);
    EXPECT_EQ(verdict.score, game.score);
    EXPECT_EQ(verdict.board, WriteSavedGame(game.grid, game.score, GameMode::Normal));
    // The same turns on the day after are another deal: not that game.
    std::string otherDay = game.replay.Text();
    otherDay.replace(5, 5, "20458");
    const ReplayVerdict other = VerifyReplay(otherDay);
    EXPECT_FALSE(other.legal && other.board == verdict.board);
    EXPECT_FALSE(VerifyReplay("R1 D 0").legal);
    EXPECT_FALSE(VerifyReplay("R1 D x").legal);
}

TEST(DailyDeal, DaysAreCountedInUtcFrom1970) {
    EXPECT_EQ(DayOfUnixTime(0), 0);
    EXPECT_EQ(DayOfUnixTime(86399), 0);
    EXPECT_EQ(DayOfUnixTime(86400), 1);
    EXPECT_EQ(DayOfUnixTime(-1), -1);
    EXPECT_EQ(DayOfUnixTime(1767484800), 20457);  // 2026-01-04T00:00:00Z
    EXPECT_NE(DailySeed(20457), DailySeed(20458));
}

}  // namespace
}  // namespace marblix

namespace marblix {
namespace {

// Watching: played back a turn at a time, a recorded game ends on the board and score it ended on;
// a seek (the scrubber) lands where stepping does.
TEST(ReplayPlayback, EndsOnTheGamesBoardAndScoreAndSeeksToAnyTurn) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        PlaySession game(606, mode);
        game.NewGame();
        Play(game, 6, 300);
        ReplayPlayback playback(ReadReplay(game.replay.Text()));
        ASSERT_TRUE(playback.ok()) << playback.error();
        std::vector<std::string> boards{playback.session().SavedText()};
        TurnResult result;
        while (playback.Step(result)) {
            EXPECT_TRUE(result.Changed() || playback.NextTurn() == nullptr || result.outcome == TurnOutcome::Rejected);
            boards.push_back(WriteSavedGame(playback.session().grid, playback.session().score, GameMode::Normal));
        }
        EXPECT_TRUE(playback.stopped().empty()) << playback.stopped();
        EXPECT_EQ(playback.turn(), playback.turnCount());
        EXPECT_EQ(playback.session().score, game.score);
        EXPECT_EQ(playback.session().grid, game.grid);
        for (const int at : {playback.turnCount() / 2, 3, playback.turnCount(), 0}) {
            playback.Seek(at);
            EXPECT_EQ(playback.turn(), at);
            if (at > 0)
                EXPECT_EQ(WriteSavedGame(playback.session().grid, playback.session().score, GameMode::Normal),
                          boards[static_cast<std::size_t>(at)])
                    << "seek to " << at;
        }
    }
    EXPECT_FALSE(ReplayPlayback(ReadReplay("hello")).ok());
}

}  // namespace
}  // namespace marblix
