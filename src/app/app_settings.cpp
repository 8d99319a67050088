#include "app/app_settings.hpp"

namespace marblix {

std::map<std::string, std::string> DefaultSettings() {
    return {
        {"network.offline", "false"},
    };
}

void ApplyLaunchOptions(bool) {}

}  // namespace marblix
