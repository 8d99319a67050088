#include "data/daily_best.hpp"

#include "platform/store/preference_store.hpp"
#include "rules/replay.hpp"
#include "rules/replay_verifier.hpp"

namespace marblix {

namespace {
std::string Marker(const DailyBest& best_) { return std::to_string(best_.day) + " " + std::to_string(best_.score); }
}  // namespace

DailyBest KeptDailyBest(const engine::PreferenceStore& store_) {
    // Home asks every frame: the kept game is played again only when it has changed.
    static std::string lastText;
    static DailyBest last;
    std::string text = store_.GetString(BestReplayKey(GameMode::Normal, true));
    if (text == lastText) return last;
    lastText = text;
    last = {};
    if (text.empty()) return last;
    const ReplayVerdict verdict = VerifyReplay(text);
    if (verdict.legal && verdict.day > 0 && verdict.score > 0) last = {verdict.day, verdict.score, std::move(text)};
    return last;
}

int DailyBestOf(const engine::PreferenceStore& store_, int day_) {
    const DailyBest kept = KeptDailyBest(store_);
    return kept.day == day_ ? kept.score : 0;
}

bool DailyBestAnswered(const engine::PreferenceStore& store_, const DailyBest& best_) {
    return store_.GetString(kDailySentKey) == Marker(best_);
}

void MarkDailyBestAnswered(engine::PreferenceStore& store_, const DailyBest& best_) {
    store_.SetString(kDailySentKey, Marker(best_));
}

}  // namespace marblix
