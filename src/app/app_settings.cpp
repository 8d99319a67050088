#include "app/app_settings.hpp"

#include <fstream>
#include <iterator>

#include "ui/game_manager.hpp"

namespace marblix {

std::map<std::string, std::string> DefaultSettings() {
    return {
        {"network.offline", "false"},
        {"display.renderer", "auto"},
        // The account the social sign-in stand-in offers; the development graph knows it by this id.
        {"social.user_id", "1000000001"},
        {"social.user_name", "Alex Rivera"},
    };
}

void ApplyLaunchOptions(engine::World& world, bool resume, const std::string& watchFile_) {
    // The play scene sets the mode itself, so resuming needs only the flag the board reads at start.
    if (resume) GameManager::Place(world).loadSavedGame = true;
    if (!watchFile_.empty()) {
        std::ifstream in(watchFile_);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        GameManager::Place(world).watchReplay = std::move(text);
    }
}

}  // namespace marblix
