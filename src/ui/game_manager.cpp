#include "ui/game_manager.hpp"

#include <chrono>

#include "platform/store/preference_store.hpp"
#include "rules/daily_deal.hpp"
#include "ui/global_data.hpp"

namespace marblix {

void GameManager::Awake() { KeepAcrossScenes(*this); }

bool GameManager::TutorialNotPlayed() { return engine::PreferenceStore::Shared().GetInt(kTutorialKey, 1) != 0; }

std::int64_t GameManager::UtcNow() const {
    if (utcClock) return utcClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int GameManager::Today() const { return DayOfUnixTime(UtcNow()); }

void GameManager::MarkTutorialPlayed() { engine::PreferenceStore::Shared().SetInt(kTutorialKey, 0); }

}  // namespace marblix
