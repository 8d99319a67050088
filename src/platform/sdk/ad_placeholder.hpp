#pragma once
// The in-game look of the stand-in's adverts: clearly marked placeholders drawn with UI widgets
// above every dialog and popup. Each lives on its own object that survives scene loads and goes
// when its advert leaves the screen.
#include <memory>

namespace engine {

class GameObject;
class BannerView;
class InterstitialAd;
class RewardedAd;

// Above dialogs (and their popups) so an advert is never covered.
constexpr int kAdCanvasSortingOrder = 30000;

GameObject* BuildBannerPlaceholder(const std::shared_ptr<BannerView>& ad);
GameObject* BuildInterstitialPlaceholder(const std::shared_ptr<InterstitialAd>& ad);
GameObject* BuildRewardedPlaceholder(const std::shared_ptr<RewardedAd>& ad);

}  // namespace engine
