/*
 * Moves its object under the shared persistent root as it wakes.
 */
#include "ui/game_manager.hpp"

#include "ui/global_data.hpp"

namespace marblix {

void GameManager::Awake() { KeepAcrossScenes(*this); }

}  // namespace marblix
