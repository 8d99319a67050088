#pragma once
// How the screens leave for another scene and where they stand meanwhile.
#include <string>

#include "rules/board_types.hpp"

namespace engine {
class Transform;
}

namespace marblix {

class DataManager;

inline constexpr const char* kHomeSceneName = "Home";

// The scene that plays a mode: "Normal" or "Arcade", named like the mode.
std::string ModeSceneName(GameMode mode_);

bool IsHomeScene();

// A fade whose middle loads the scene (replacing every loaded scene); with the interstitial asked
// for right after the load, without callbacks.
void TransitionToScene(const std::string& sceneName_, bool withInterstitial_ = false);
// The same for the scene that is active now (a replay).
void ReloadActiveScene();

// Outside the Home scene a dialog is drawn at 0.5625 / (the layout's aspect, LayoutAspect: a landscape
// window's is its 9:16 column's) before the screen-fit rule; on Home nothing changes.
void ApplyPlaySceneScale(engine::Transform& t);

// After a game: keeps and posts the best score of the mode (0: none) and pushes the local
// counters to the game service (DataManager::UpdatePlayerDataOnServer); nothing without a record.
void UpdatePlayerDataOnServer(DataManager* record_, GameMode mode_, int best_);

}  // namespace marblix
