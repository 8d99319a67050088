/*
 * Makes interstitials, always held by a shared pointer because the constructor is private, and
 * gives the placeholder builder a shared pointer to the advert.
 */
#include "platform/sdk/interstitial_ad.hpp"

#include "platform/sdk/ad_placeholder.hpp"

namespace engine {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

GameObject* InterstitialAd::BuildPlaceholder() {
    return BuildInterstitialPlaceholder(std::static_pointer_cast<InterstitialAd>(shared_from_this()));
}

}  // namespace engine
