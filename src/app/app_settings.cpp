#include "app/app_settings.hpp"

namespace marblix {

std::map<std::string, std::string> DefaultSettings() {
    return {
        {"network.offline", "false"},
        // Ad units of the mobile ads network; the stand-in only shows them in its placeholders.
        {"ads.banner_id", "ca-app-pub-0000000000000000/1000000001"},
        {"ads.interstitial_id", "ca-app-pub-0000000000000000/1000000002"},
        {"ads.rewarded_id", "ca-app-pub-0000000000000000/1000000003"},
        // Test switches of the ads stand-in: every load fails, or finds no advert to show.
        {"ads.fail_loads", "false"},
        {"ads.no_fill", "false"},
    };
}

void ApplyLaunchOptions(bool) {}

}  // namespace marblix
