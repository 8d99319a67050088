#pragma once
// The player's best daily game kept on this device (the replay under BestReplayKey's daily slot,
// which holds the latest day played) and whether the service has taken it. The replay waits in the
// store until the service answers it; an answer, taken or refused, marks it so it goes only once.
#include <string>

namespace engine {
class PreferenceStore;
}

namespace marblix {

struct DailyBest {
    int day = 0;    // the UTC day of the kept game (0: none kept)
    int score = 0;  // its score as the rules replay it
    std::string replay;
};

// The marker of the daily best the service has answered: "<day> <score>".
inline constexpr const char* kDailySentKey = "DAILY_SENT";

// The kept daily best, as the rules verify it; nothing when none is kept or it is not a legal game.
DailyBest KeptDailyBest(const engine::PreferenceStore& store_);
// The player's best of day_ on this device (0 when none).
int DailyBestOf(const engine::PreferenceStore& store_, int day_);
bool DailyBestAnswered(const engine::PreferenceStore& store_, const DailyBest& best_);
void MarkDailyBestAnswered(engine::PreferenceStore& store_, const DailyBest& best_);

}  // namespace marblix
