#pragma once
// A player's statistics of one mode, counted from settled turns: games played, the best score,
// the last scores, the longest line, lines made, coins earned and time played. A plain value the
// board updates in the same store write as the turn (never from an animation), so a crash loses
// nothing the store already holds. Counters stop at their maximum instead of wrapping.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/board_types.hpp"
#include "rules/fixed_list.hpp"

namespace marblix {

struct TurnResult;

struct Statistics {
    static constexpr int RECENT_COUNT = 20;

    std::int32_t gamesPlayed = 0;
    std::int32_t bestScore = 0;
    std::int32_t longestLine = 0;
    std::int32_t linesMade = 0;
    std::int32_t coinsEarned = 0;
    std::int32_t secondsPlayed = 0;
    FixedList<std::int32_t, RECENT_COUNT> recentScores;  // final scores of the last games, oldest first

    // Counts one settled turn of a game whose score is now score_, seconds_ after the turn before
    // (whole seconds; a negative span counts nothing). The game itself counts once, when it is no
    // longer kept (CountGame): a full Normal board still has its last chance.
    void CountTurn(const TurnResult& result_, std::int32_t score_, std::int64_t seconds_);
    // Counts a game that ended with score_ (the last scores keep RECENT_COUNT, dropping the oldest).
    void CountGame(std::int32_t score_);
    // Mean of the last scores, 0 with none.
    std::int32_t AverageScore() const;

    bool operator==(const Statistics&) const = default;
};

// The stored text: "1|games|best|longest|lines|coins|seconds|s1,s2,..." (scores oldest first).
std::string WriteStatistics(const Statistics& stats_);
// The record of a stored text; none for a text that is not one (a damaged store starts over only
// for what it cannot read, which the caller decides).
std::optional<Statistics> ReadStatistics(std::string_view text_);
// The store key of a mode's record: "STATS_NORMAL", "STATS_ARCADE".
std::string StatisticsKey(GameMode mode_);

}  // namespace marblix
