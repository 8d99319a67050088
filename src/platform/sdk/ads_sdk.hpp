#pragma once
// The ads stand-in's shared side: how loads end, delivery of advert events on later frames,
// and which full-screen advert is on screen.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/ad_types.hpp"

namespace engine {

class MobileAd;
class FullScreenAd;

class AdsSdk {
public:
    // A load takes this long in real time, drawn from the stand-in's own generator
    // (not the game's, so adverts never change a seeded game).
    static constexpr double kMinLoadSeconds = 0.5;
    static constexpr double kMaxLoadSeconds = 1.5;

    // The interstitial or rewarded video on screen, if any; only one at a time.
    static std::shared_ptr<FullScreenAd> showingFullScreen();

    // How a load that ends now turns out, from the network and the settings
    // "ads.fail_loads" and "ads.no_fill". AdError::None: it loaded.
    static AdError LoadOutcome(const std::string& unitId, std::string* message);

    // Used by the advert classes.
    using Delivery = std::function<void(MobileAd&)>;
    // Runs `fn` on the main thread on a later frame, at least `delaySeconds` of real time from now,
    // unless the advert has been destroyed by then.
    static void Post(const std::weak_ptr<MobileAd>& ad, double delaySeconds, Delivery fn);
    static double NextLoadDelay();
    static void SetShowingFullScreen(const std::shared_ptr<FullScreenAd>& ad);
    static void ClearShowingFullScreen(const FullScreenAd* ad);
};

}  // namespace engine
