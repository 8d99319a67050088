#include "social/ads_manager.hpp"

#include <string>
#include <utility>

#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/ad_types.hpp"
#include "platform/sdk/banner_view.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "social/interstitial_policy.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {

// Used when the settings name no unit of their own.
constexpr const char* kDefaultBannerId = "ca-app-pub-0000000000000000/1000000001";
constexpr const char* kDefaultInterstitialId = "ca-app-pub-0000000000000000/1000000002";
constexpr const char* kDefaultRewardedId = "ca-app-pub-0000000000000000/1000000003";

// A setting that is present but empty counts as unset, so an advert is not created with an empty
// unit id.
std::string UnitId(const char* key, const char* fallback) {
    std::string id = engine::Settings::Shared().Get(key, fallback);
    return id.empty() ? std::string(fallback) : id;
}

// Whether the device can reach the network now.
bool IsInternetConnected() { return engine::Device::internetReachable(); }

// The stored pair is forgotten before either runs, so a show started from inside the action
// keeps its own pair.
Action<> TakeOne(Action<>& keep, Action<>& drop) {
    Action<> out = std::move(keep);
    // Moving from an action need not leave it empty, so it is cleared explicitly and cannot run
    // twice.
    keep = nullptr;
    drop = nullptr;
    return out;
}

void RunInterstitialFailure(const Action<>& onFailed) {
    if (!onFailed) {
        engine::Log::Info("FAILED ON SHOWING INTERSTITIAL ADS AND DO NOTHING");
        return;
    }
    engine::Log::Info("FAILED ON SHOWING INTERSTITIAL ADS AND DO ON_FAILED_FUNCTION");
    onFailed();
}

// An advert in either state still has an outcome to come, so callers leave it in place and do not
// request another.
bool Busy(const engine::MobileAd& ad) {
    return ad.state() == engine::MobileAd::State::Loading || ad.state() == engine::MobileAd::State::Showing;
}

}  // namespace

// Wraps a member handler as an event callback. The callback holds the result of Life() and checks
// alive before it uses this, so an event that arrives after the manager's end is dropped.
template <class Args>
auto AdsManager::Bind(void (AdsManager::*handler)(engine::MobileAd&, const Args&)) {
    return [this, life = Life(), handler](engine::MobileAd& sender, const Args& args) {
        if (life->alive) (this->*handler)(sender, args);
    };
}

AdsManager::~AdsManager() { DestroyAll(); }

// Adverts and their callbacks outlive scene changes: one manager per run, under the persistent root
// (a second one, e.g. placed by a scene, is destroyed there).
void AdsManager::Awake() { KeepAcrossScenes(*this); }

void AdsManager::Start() {
    WatchScene();
    LoadMissing();
    // Taken after the load, so Update reacts only to a later change. A start without network
    // leaves this false, and the first frame online loads what is missing.
    _wasOnline = IsInternetConnected();
}

void AdsManager::Update() {
    // A new scene counts as a new start: load what went missing meanwhile (e.g. while offline).
    if (!_sceneMark) {
        WatchScene();
        LoadMissing();
    }
    // So does the network coming back.
    const bool online = IsInternetConnected();
    if (online && !_wasOnline) LoadMissing();
    _wasOnline = online;
}

void AdsManager::OnDestroy() { DestroyAll(); }

// Both OnDestroy and the destructor come here. The resets leave null pointers, so a second run
// does nothing.
void AdsManager::DestroyAll() {
    if (_bannerView) _bannerView->Destroy();
    if (_interstitial) _interstitial->Destroy();
    if (_rewardAd) _rewardAd->Destroy();
    _bannerView.reset();
    _interstitial.reset();
    _rewardAd.reset();
}

void AdsManager::WatchScene() {
    // An empty object of the current scene: it disappears with the next scene load.
    _sceneMark.Reset(world().CreateObject("[AdsManager] scene mark"));
}

void AdsManager::LoadMissing() {
    // An interstitial that is loaded, loading or on screen is kept. One that is absent, or present
    // in none of these states, is requested.
    if (!_interstitial || (!_interstitial->IsLoaded() && !Busy(*_interstitial))) RequestInterstitial();
    if (!_bannerView) RequestBanner();
    // The flag is set even if the request returned early for lack of network, which is why the
    // other branch looks at the pointer. A rewarded advert that exists but failed to load is left
    // to its retry.
    if (!isInitialized) {
        RequestRewardVideo();
        isInitialized = true;
        engine::Log::Info("ADS INIT ---> DONE!");
    } else if (!_rewardAd) {
        // Offline at the first request nothing was made: ask again now that a request can go out.
        RequestRewardVideo();
    }
}

// Does not look at isInitialized: online, it replaces the present rewarded advert, even a loaded
// one, unless that is on screen.
void AdsManager::Initialize() { RequestRewardVideo(); }

// --- Banner ---

void AdsManager::ShowBanner() {
    if (_bannerView) _bannerView->Show();
}

void AdsManager::HideBanner() {
    if (_bannerView) _bannerView->Hide();
}

void AdsManager::RequestBanner() {
    if (!IsInternetConnected()) return;
    // A request made now takes the place of a waiting retry, which would otherwise destroy this
    // banner later and load another. Offline, the return above leaves both the banner and the
    // retry as they were.
    StopRetry(BannerSlot);
    if (_bannerView) _bannerView->Destroy();
    _bannerView = engine::BannerView::Create(UnitId("ads.banner_id", kDefaultBannerId), engine::AdSize::Banner(),
                                             engine::AdPosition::Bottom);
    // Handlers are attached before LoadAd so that no result of the load can be missed.
    _bannerView->OnAdFailedToLoad += Bind(&AdsManager::OnBannerFailedToLoad);
    _bannerView->OnAdLoaded += Bind(&AdsManager::OnBannerLoaded);
    _bannerView->LoadAd(engine::AdRequest::Empty());
}

void AdsManager::OnBannerFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs&) {
    // An event may come from an advert that has since been replaced, and it must not touch the
    // successor. Every advert event handler in this class starts with this check.
    if (&sender != _bannerView.get()) return;
    _bannerView->Destroy();
    _bannerView.reset();
    Retry(BannerSlot);
}

void AdsManager::OnBannerLoaded(engine::MobileAd& sender, const engine::AdEventArgs&) {
    if (&sender != _bannerView.get()) return;
    // A banner can finish loading after the player has reached Home, so it is hidden at this point
    // too.
    if (engine::SceneManager::ActiveSceneName() == "Home") _bannerView->Hide();
}

// --- Interstitial ---

void AdsManager::RequestInterstitial() {
    if (!IsInternetConnected()) return;
    if (_interstitial && _interstitial->isShowing()) return;  // never pull an advert off the screen
    StopRetry(InterstitialSlot);
    if (_interstitial) _interstitial->Destroy();
    _interstitial = engine::InterstitialAd::Create(UnitId("ads.interstitial_id", kDefaultInterstitialId));
    _interstitial->OnAdFailedToLoad += Bind(&AdsManager::OnIntersitialFailedToLoad);
    _interstitial->OnAdClosed += Bind(&AdsManager::OnInterstitialCompleted);
    _interstitial->OnAdFailedToShow += Bind(&AdsManager::OnInterstitialFailedToShow);
    _interstitial->LoadAd(engine::AdRequest::Empty());
}

// The policy is asked first, with the finished games and the time since the last show. If it
// refuses, or no advert is ready, onFailed_ runs at once within this call; otherwise one of the
// two actions waits for the advert's event.
void AdsManager::ShowInterstitial(Action<> onCompleted_, Action<> onFailed_) {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (!InterstitialPolicy::FromSettings().Allows(FinishedGames(), now, _lastInterstitialAt)) {
        engine::Log::Info("INTERSTITIAL ---> held back: first game not finished, or one showed too recently");
        RunInterstitialFailure(onFailed_);
        return;
    }
    if (_interstitial && _interstitial->IsLoaded() && IsInternetConnected()) {
        // Stored when the show starts, so the spacing to the next one is counted from here and not
        // from the closing.
        _lastInterstitialAt = now;
        // The actions must be in place before Show, since the handlers take them from these
        // members.
        _onIntersitialCompleted = std::move(onCompleted_);
        _onIntersitialFailed = std::move(onFailed_);
        engine::Log::Info("SHOW INTERSTITIAL ADS");
        _interstitial->Show();
        return;
    }
    // Nothing to show (or one is on screen already, whose actions stay as they are).
    RunInterstitialFailure(onFailed_);
}

void AdsManager::OnIntersitialFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs&) {
    if (&sender != _interstitial.get()) return;
    _interstitial->Destroy();
    _interstitial.reset();
    Retry(InterstitialSlot);
}

void AdsManager::OnInterstitialCompleted(engine::MobileAd& sender, const engine::AdEventArgs&) {
    if (&sender != _interstitial.get()) return;
    Action<> done = TakeOne(_onIntersitialCompleted, _onIntersitialFailed);
    Invoke(done);
    // The action may itself have requested a new interstitial, so the pointer is compared again.
    // Only the advert that just closed is destroyed, not a fresh one.
    if (_interstitial && &sender == _interstitial.get()) {
        _interstitial->Destroy();
        _interstitial.reset();
    }
    // Loads the next one ahead of time. If the action already put another on the screen, the
    // request returns without touching it.
    RequestInterstitial();
}

void AdsManager::OnInterstitialFailedToShow(engine::MobileAd& sender, const engine::AdErrorEventArgs&) {
    if (&sender != _interstitial.get()) return;
    Action<> failed = TakeOne(_onIntersitialFailed, _onIntersitialCompleted);
    RunInterstitialFailure(failed);
    // An advert that is still loaded is kept for the next show, and one the action has just
    // requested is left to load. Otherwise a new one is requested.
    if (_interstitial && !_interstitial->IsLoaded() && !Busy(*_interstitial)) RequestInterstitial();
}

// --- Rewarded video ---

void AdsManager::RequestRewardVideo() {
    if (!IsInternetConnected()) return;
    if (_rewardAd && _rewardAd->isShowing()) return;
    StopRetry(RewardSlot);
    if (_rewardAd) _rewardAd->Destroy();
    _rewardAd = engine::RewardedAd::Create(UnitId("ads.rewarded_id", kDefaultRewardedId));
    // The reward mark belongs to one advert, so a new one starts without it.
    hasReward = false;
    _rewardAd->OnAdClosed += Bind(&AdsManager::OnRewardVideoClosed);
    _rewardAd->OnAdFailedToLoad += Bind(&AdsManager::OnRewardVideoFailedToLoad);
    _rewardAd->OnUserEarnedReward += Bind(&AdsManager::OnRewardVideoRewarded);
    _rewardAd->OnAdFailedToShow += Bind(&AdsManager::OnRewardVideoFailedToShow);
    _rewardAd->LoadAd(engine::AdRequest::Empty());
}

bool AdsManager::IsRewardLoaded() const { return _rewardAd && _rewardAd->IsLoaded(); }

void AdsManager::ShowRewardVideo(Action<> onCompleted_, Action<> onFailed_) {
    // Unlike an interstitial, a rewarded video is not held back by InterstitialPolicy; it needs
    // only a loaded advert and a network.
    if (IsRewardLoaded() && IsInternetConnected()) {
        _onRewardCompleted = std::move(onCompleted_);
        _onRewardFailed = std::move(onFailed_);
        _rewardAd->Show();
        return;
    }
    Invoke(onFailed_);
}

void AdsManager::OnRewardVideoFailedToLoad(engine::MobileAd& sender, const engine::AdErrorEventArgs&) {
    if (&sender != _rewardAd.get()) return;
    // Normally both actions are empty here, and they hold something only if a show has stored
    // them. Taking them clears the pair before the retry begins.
    Action<> failed = TakeOne(_onRewardFailed, _onRewardCompleted);
    Invoke(failed);
    // The failed advert stays in _rewardAd until the retry's request destroys and replaces it.
    Retry(RewardSlot);
}

void AdsManager::OnRewardVideoRewarded(engine::MobileAd& sender, const engine::Reward&) {
    if (&sender != _rewardAd.get()) return;
    hasReward = true;
    engine::Log::Info("OnRewardVideoRewarded ---> hasReward: True");
}

void AdsManager::OnRewardVideoClosed(engine::MobileAd& sender, const engine::AdEventArgs&) {
    if (&sender != _rewardAd.get()) return;
    engine::Log::Info(std::string("OnRewardVideoClosed ---> hasReward: ") + (hasReward ? "True" : "False"));
    if (hasReward) {
        engine::Log::Info("OnRewardVideoClosed ---> Got reward!!!");
        Action<> done = TakeOne(_onRewardCompleted, _onRewardFailed);
        Invoke(done);
    } else {
        Action<> failed = TakeOne(_onRewardFailed, _onRewardCompleted);
        Invoke(failed);
    }
    RequestRewardVideo();
    hasReward = false;
}

void AdsManager::OnRewardVideoFailedToShow(engine::MobileAd& sender, const engine::AdErrorEventArgs&) {
    if (&sender != _rewardAd.get()) return;
    Action<> failed = TakeOne(_onRewardFailed, _onRewardCompleted);
    Invoke(failed);
}

// --- Retries ---

void AdsManager::Retry(Slot slot) {
    // Each slot has at most one waiting retry; a further failure restarts the delay and does not
    // add a second routine.
    StopRetry(slot);
    retries_[slot] = StartRoutine(RetryAfterDelay(slot));
}

void AdsManager::StopRetry(Slot slot) {
    // Zero means that no retry is waiting for this slot.
    if (retries_[slot] != 0) StopRoutine(retries_[slot]);
    retries_[slot] = 0;
}

engine::Routine AdsManager::RetryAfterDelay(Slot slot) {
    // Real seconds: adverts are asked for while the game is paused (settings dialog).
    co_await engine::WaitRealSeconds(RETRY_SECONDS);
    // Must come before the request: each Request method calls StopRetry, which would otherwise
    // stop the very routine that is running it.
    retries_[slot] = 0;
    switch (slot) {
        case BannerSlot: RequestBanner(); break;
        case InterstitialSlot: RequestInterstitial(); break;
        case RewardSlot: RequestRewardVideo(); break;
        case SlotCount: break;
    }
}

}  // namespace marblix
