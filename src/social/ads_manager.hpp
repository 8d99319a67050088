#pragma once
// The game's adverts: a banner during play, an interstitial between screens and a rewarded video
// for a bonus. One of each is kept loaded in advance and reloaded after use; a failed load is retried.
// Screens only ask to show or hide; callers give the rewards themselves.
#include <memory>
#include <optional>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "ui/action.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class MobileAd;
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdEventArgs;
struct AdErrorEventArgs;
struct Reward;
}  // namespace engine

namespace marblix {

class AdsManager : public SingletonMono<AdsManager> {
public:
    static constexpr double RETRY_SECONDS = 2.0;

    ~AdsManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    // Exactly one action runs: onCompleted_ once the advert is closed, onFailed_ at once when none
    // can be shown.
    void ShowInterstitial(Action<> onCompleted_ = {}, Action<> onFailed_ = {});
    bool IsRewardLoaded() const;
    // Exactly one action runs: onCompleted_ after a video that earned its reward was closed,
    // onFailed_ otherwise.
    void ShowRewardVideo(Action<> onCompleted_ = {}, Action<> onFailed_ = {});
    void Initialize();

    void RequestInterstitial();
    void RequestBanner();
    void RequestRewardVideo();

    // Advert events.
    void OnIntersitialFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs& args);
    void OnInterstitialCompleted(engine::MobileAd& sender, const engine::AdEventArgs& args);
    void OnInterstitialFailedToShow(engine::MobileAd& sender, const engine::AdErrorEventArgs& args);
    void OnBannerFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs& args);
    void OnBannerLoaded(engine::MobileAd& sender, const engine::AdEventArgs& args);
    void OnRewardVideoFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs& args);
    void OnRewardVideoRewarded(engine::MobileAd& sender, const engine::Reward& args);
    void OnRewardVideoClosed(engine::MobileAd& sender, const engine::AdEventArgs& args);
    void OnRewardVideoFailedToShow(engine::MobileAd& sender, const engine::AdErrorEventArgs& args);

private:
    std::shared_ptr<engine::BannerView> _bannerView;
    std::shared_ptr<engine::InterstitialAd> _interstitial;
    Action<> _onIntersitialCompleted;
    Action<> _onIntersitialFailed;
    std::shared_ptr<engine::RewardedAd> _rewardAd;
    Action<> _onRewardCompleted;
    Action<> _onRewardFailed;

public:
    // The rewarded video has been requested once in this run.
    static inline bool isInitialized = false;
    // The video now showing has earned its reward.
    bool hasReward = false;

private:
    enum Slot { BannerSlot, InterstitialSlot, RewardSlot, SlotCount };

    void LoadMissing();
    void WatchScene();
    void Retry(Slot slot);
    void StopRetry(Slot slot);
    engine::Routine RetryAfterDelay(Slot slot);
    template <class Args>
    auto Bind(void (AdsManager::*handler)(engine::MobileAd&, const Args&));
    void DestroyAll();

    engine::RoutineId retries_[SlotCount] = {0, 0, 0};
    std::optional<double> _lastInterstitialAt;  // unscaled game clock
    bool _wasOnline = false;
    engine::Handle<engine::GameObject> _sceneMark;
};

}  // namespace marblix
