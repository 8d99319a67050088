#include "rules/statistics.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rules/play_session.hpp"

namespace marblix {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

VanishedGroup Line(int length_) {
    VanishedGroup line;
    for (int x = 0; x < length_; ++x) line.cells.push_back({x, 0});
    return line;
}

TurnResult Matched(std::initializer_list<int> lengths_, int coins_) {
    TurnResult result;
    result.outcome = TurnOutcome::Matched;
    for (const int length : lengths_) result.vanished.push_back(Line(length));
    result.coins = coins_;
    return result;
}

TEST(Statistics, TurnsCountLinesCoinsTimeAndTheBestAsItIsReached) {
    Statistics stats;
    stats.CountTurn(Matched({5}, 3), 10, 4);
    stats.CountTurn(Matched({7, 5}, 8), 48, 2);
    TurnResult grown;
    grown.outcome = TurnOutcome::Grown;
    stats.CountTurn(grown, 48, -30);  // a clock set back counts no time
    EXPECT_EQ(stats.linesMade, 3);
    EXPECT_EQ(stats.longestLine, 7);
    EXPECT_EQ(stats.coinsEarned, 11);
    EXPECT_EQ(stats.secondsPlayed, 6);
    EXPECT_EQ(stats.bestScore, 48);
    EXPECT_EQ(stats.gamesPlayed, 0);  // not over yet
    EXPECT_TRUE(stats.recentScores.empty());
}

TEST(Statistics, GamesKeepTheLastTwentyScores) {
    Statistics stats;
    TurnResult over;
    over.outcome = TurnOutcome::GameOver;
    over.gameOver = true;
    stats.CountTurn(over, 10, 1);
    EXPECT_EQ(stats.gamesPlayed, 0);  // a full Normal board still has its last chance: the board counts the game
    for (int game = 1; game <= 25; ++game) stats.CountGame(game * 10);
    EXPECT_EQ(stats.gamesPlayed, 25);
    EXPECT_EQ(stats.bestScore, 250);
    ASSERT_EQ(stats.recentScores.size(), std::size_t{Statistics::RECENT_COUNT});
    EXPECT_EQ(stats.recentScores[0], 60);  // games 1-5 dropped, oldest first
    EXPECT_EQ(stats.recentScores[19], 250);
    EXPECT_EQ(stats.AverageScore(), (60 + 250) / 2);
    EXPECT_EQ(Statistics{}.AverageScore(), 0);
}

TEST(Statistics, CountersSaturateInsteadOfWrapping) {
    Statistics stats;
    stats.gamesPlayed = kMax;
    stats.linesMade = kMax;
    stats.coinsEarned = kMax - 1;
    stats.secondsPlayed = kMax - 2;
    stats.CountTurn(Matched({5}, 50), kMax, std::int64_t{1} << 40);
    stats.CountGame(kMax);
    EXPECT_EQ(stats.gamesPlayed, kMax);
    EXPECT_EQ(stats.linesMade, kMax);
    EXPECT_EQ(stats.coinsEarned, kMax);
    EXPECT_EQ(stats.secondsPlayed, kMax);
    EXPECT_EQ(stats.bestScore, kMax);
    stats.recentScores.clear();
    for (int i = 0; i < Statistics::RECENT_COUNT; ++i) stats.recentScores.push_back(kMax);
    EXPECT_EQ(stats.AverageScore(), kMax);  // the mean's sum does not overflow
}

TEST(Statistics, StoredTextRoundTrips) {
    Statistics stats;
    stats.CountTurn(Matched({6}, 4), 120, 33);
    stats.CountGame(120);
    stats.CountGame(40);
    const std::string text = WriteStatistics(stats);
    EXPECT_EQ(text, "1|2|120|6|1|4|33|120,40");
    EXPECT_EQ(ReadStatistics(text), stats);
    EXPECT_EQ(ReadStatistics(WriteStatistics(Statistics{})), Statistics{});
    EXPECT_EQ(StatisticsKey(GameMode::Arcade), "STATS_ARCADE");
}

TEST(Statistics, TextsThatAreNotARecordAreRefused) {
    for (const char* text : {"", "2|0|0|0|0|0|0|", "1|0|0|0|0|0", "1|0|0|x|0|0|0|", "1|0|-4|0|0|0|0|",
                             "1|0|0|0|0|0|0|5,,6", "1|0|0|0|0|0|99999999999|", "1|0|0|0|0|0|0|7;"})
        EXPECT_FALSE(ReadStatistics(text).has_value()) << text;
}

}  // namespace
}  // namespace marblix
