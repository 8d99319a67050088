#include "ui/game_manager.hpp"

#include "platform/store/preference_store.hpp"
#include "ui/global_data.hpp"

namespace marblix {

void GameManager::Awake() { KeepAcrossScenes(*this); }

bool GameManager::TutorialNotPlayed() { return engine::PreferenceStore::Shared().GetInt(kTutorialKey, 1) != 0; }

void GameManager::MarkTutorialPlayed() { engine::PreferenceStore::Shared().SetInt(kTutorialKey, 0); }

}  // namespace marblix
