#pragma once
// Games played by the simulator's bot through the rules, as replays with the scores they give:
// real games for the service to verify and rank.
#include <string>
#include <vector>

#include "rules/board_types.hpp"

namespace marblix::testing_support {

struct RecordedGame {
    std::string replay;
    int score = 0;
    int turns = 0;
};

// The bot's game on the deal of seed_; an Arcade game's clock runs secondsPerTurn_ a turn.
RecordedGame PlayRecordedGame(std::uint64_t seed_, GameMode mode_ = GameMode::Normal, float secondsPerTurn_ = 0.5f);

// The bot's game on the daily board of day_ (its replay names the day: "R1 D <day>").
RecordedGame PlayDailyGame(int day_);

// Bot games of the mode with different scores above 0, lowest first (at least count_ of them,
// played from seeds 1, 2, ...; made once per mode and count).
const std::vector<RecordedGame>& RecordedGames(GameMode mode_, std::size_t count_ = 8);

}  // namespace marblix::testing_support
