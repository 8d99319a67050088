#include "data/stored_statistics.hpp"

#include "rules/replay.hpp"
#include "rules/saved_game.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

Statistics LoadStatistics(engine::PreferenceStore& store_, GameMode mode_) {
    const std::string key = StatisticsKey(mode_);
    const std::string text = store_.GetString(key);
    if (text.empty()) return {};
    if (std::optional<Statistics> stats = ReadStatistics(text)) return *stats;
    engine::Log::Error("Statistics ---> unreadable, kept as " + store_.KeepDamaged(key, text));
    return {};
}

void StoreStatistics(engine::PreferenceStore& store_, GameMode mode_, const Statistics& stats_) {
    store_.SetString(StatisticsKey(mode_), WriteStatistics(stats_));
}

void ForgetKeptGame(engine::PreferenceStore& store_, GameMode mode_, int finalScore_, bool daily_) {
    engine::PreferenceStore::Batch batch(store_);
    if (HasSavedGame(store_.GetString(SavedGameKey(mode_, daily_)))) {
        Statistics stats = LoadStatistics(store_, mode_);
        stats.CountGame(finalScore_);
        StoreStatistics(store_, mode_, stats);
    }
    store_.SetString(SavedGameKey(mode_, daily_), "");
    store_.DeleteKey(FreeBombsKey(mode_, daily_));
    store_.DeleteKey(ReplayKey(mode_, daily_));
}

}  // namespace marblix
