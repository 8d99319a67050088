#pragma once
// Whether a posted score is what its replay gives: the replay is played again with the game's own
// rules (marblix_rules, never the engine), within the size and turn limits, checked before it runs.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/player_repository.hpp"

namespace marblix_service {

struct ScoreCheck {
    std::string refusal;  // why the score is not kept, in words for the log (never the replay); empty: kept
    int day = 0;          // the daily board's day the replay plays
    bool ok() const { return refusal.empty(); }
};

// Kept when the replay is a legal game of the mode ending on the score; a daily board's replay
// must be of today_ (days since 1970-01-01 UTC), the day before or the day after (time zones).
ScoreCheck CheckScore(std::int32_t score, Mode mode, std::string_view replay, int today_);

// The UTC day of the service's clock (microseconds since 1970).
int DayOfMicros(std::int64_t micros);

}  // namespace marblix_service
