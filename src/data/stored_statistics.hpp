#pragma once
// A mode's statistics in the preference store (StatisticsKey), read and written beside the turn
// that changes them: the board counts each settled turn in the turn's own store batch, and a
// game counts once, in the write that forgets it as the mode's kept game.
#include <string_view>

#include "rules/board_types.hpp"
#include "rules/statistics.hpp"

namespace engine {
class PreferenceStore;
}

namespace marblix {

// The mode's record; none stored is a fresh one, and an unreadable one is kept aside
// (PreferenceStore::KeepDamaged) before a fresh one starts.
Statistics LoadStatistics(engine::PreferenceStore& store_, GameMode mode_);
void StoreStatistics(engine::PreferenceStore& store_, GameMode mode_, const Statistics& stats_);

// The mode's kept game is over: its saved game, free bombs and replay go, and when one was kept
// the game counts in the statistics with finalScore_, in the same store write. Called again for a
// game already forgotten, it counts nothing. The daily board's game (Normal rules) has keys of its
// own and counts as a Normal game.
void ForgetKeptGame(engine::PreferenceStore& store_, GameMode mode_, int finalScore_, bool daily_ = false);

}  // namespace marblix
