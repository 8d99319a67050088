#include "app/app_settings.hpp"

#include "ui/game_manager.hpp"

namespace marblix {

std::map<std::string, std::string> DefaultSettings() {
    return {
        {"network.offline", "false"},
        {"display.renderer", "auto"},
    };
}

void ApplyLaunchOptions(bool resume) {
    // The play scene sets the mode itself, so resuming needs only the flag the board reads at start.
    if (resume) GameManager::instance()->loadSavedGame = true;
}

}  // namespace marblix
