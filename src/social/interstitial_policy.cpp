#include "social/interstitial_policy.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/store/preference_store.hpp"
#include "platform/sys/settings.hpp"

namespace marblix {

namespace {
constexpr const char* kFinishedGamesKey = "FINISHED_GAMES";

double SecondsSetting(const char* key, double fallback) {
    const std::string text = engine::Settings::Shared().Get(key, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && v >= 0 ? v : fallback;
}
}  // namespace

InterstitialPolicy InterstitialPolicy::FromSettings() {
    const engine::Settings& s = engine::Settings::Shared();
    InterstitialPolicy p;
    p.gamesBeforeFirst = std::max(0, s.GetInt("ads.interstitial_after_games", p.gamesBeforeFirst));
    p.minSecondsBetween = SecondsSetting("ads.interstitial_min_seconds", p.minSecondsBetween);
    p.onResume = s.GetBool("ads.interstitial_on_resume", p.onResume);
    return p;
}

bool InterstitialPolicy::Allows(int finishedGames, double now, std::optional<double> lastShownAt) const {
    if (finishedGames < gamesBeforeFirst) return false;
    return !lastShownAt || now - *lastShownAt >= minSecondsBetween;
}

int FinishedGames() { return std::max(0, engine::PreferenceStore::Shared().GetInt(kFinishedGamesKey, 0)); }

void CountFinishedGame() {
    const int n = FinishedGames();
    if (n < 1'000'000'000) engine::PreferenceStore::Shared().SetInt(kFinishedGamesKey, n + 1);
}

}  // namespace marblix
