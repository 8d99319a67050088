#pragma once
// Plays a replay again with the rules, turn by turn, to the board and score it leads to, or says
// why it is not a legal game: a turn the rules refuse, an Arcade turn after the time was up or
// with a clock that runs backwards, a text that does not read or is over the limits (checked
// before anything is played). The service ranks a score only when its replay gives it; the
// simulator and the play scene's watching run the same steps.
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/play_session.hpp"
#include "rules/replay.hpp"

namespace marblix {

// The game a replay deals, before its first turn.
PlaySession StartReplay(const ReplayRead& read_);

// What a replay carries from turn to turn beside the session.
struct ReplayProgress {
    int coinsBefore = 0;  // coins earned before the last resume (a resumed session counts from 0)
    // Arcade: the earliest clock of the next turn. The play scene takes no turn while a ball is on
    // its way, and the clock runs meanwhile; half of that time is asked for, as slack.
    float earliestClock = 0;
};

// Plays one turn of the replay on session_ (started by StartReplay, earlier turns played): false,
// with why_ said, when it is not a legal turn.
bool PlayReplayTurn(PlaySession& session_, const ReplayTurn& turn_, TurnResult& result_, std::string& why_,
                    ReplayProgress& progress_);

struct ReplayVerdict {
    bool legal = false;
    std::string reason;  // why it is not legal
    GameMode mode = GameMode::Normal;
    std::uint64_t seed = 0;
    int day = 0;    // the daily board's day, 0 for other games
    int turns = 0;  // turns played (all of them when legal)
    int score = 0;  // the final score
    int coins = 0;  // coins earned over the whole game
    bool gameOver = false;
    std::string board;  // the final board as Normal saved-game text (balls and score)
};

ReplayVerdict VerifyReplay(std::string_view text_, const ReplayLimits& limits_ = {});

}  // namespace marblix
