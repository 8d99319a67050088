#pragma once
// A full-screen advert between screens; its close button comes after a couple of seconds.
#include <memory>
#include <string>

#include "platform/sdk/full_screen_ad.hpp"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    static constexpr double kCloseAfterSeconds = 2.0;

    static std::shared_ptr<InterstitialAd> Create(std::string unitId);
    bool closeAvailable() const override { return isShowing() && secondsShown() >= kCloseAfterSeconds; }

private:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdKind::Interstitial, std::move(unitId)) {}
    GameObject* BuildPlaceholder() override;
};

}  // namespace engine
