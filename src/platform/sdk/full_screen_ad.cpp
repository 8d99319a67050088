/*
 * Takes a full-screen advert from Show to PlayerClose. Show refuses when the advert is not loaded
 * or another is on screen; otherwise it registers the advert and stops game time, and PlayerClose
 * reverses both. Outcomes are reported through Post rather than raised inside the call.
 */
#include "platform/sdk/full_screen_ad.hpp"

#include "platform/core/time.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sys/log.hpp"

namespace engine {

FullScreenAd::~FullScreenAd() {
    AdsSdk::ClearShowingFullScreen(this);
    // An advert dropped while on screen must still give the game its time back.
    ResumeGameTime();
}

void FullScreenAd::Show() {
    if (IsDestroyed()) return;
    if (!IsLoaded()) {
        FailToShow(AdError::NotReady);
        return;
    }
    if (AdsSdk::showingFullScreen()) {
        FailToShow(AdError::AlreadyShowing);
        return;
    }
    ++showGeneration_;
    shownAt_ = Time::unscaledTimeAsDouble();
    AdsSdk::SetShowingFullScreen(std::static_pointer_cast<FullScreenAd>(shared_from_this()));
    SetState(State::Showing);
    PauseGameTime();
    Log::Info(std::string("[AdsSdk] ") + ToString(kind()) + " show ---> " + adUnitId());
    Post(0, [](MobileAd& ad) {
        auto& self = static_cast<FullScreenAd&>(ad);
        self.Raise(self.OnAdOpening, AdEventArgs{});
    });
    OnShown();
}

void FullScreenAd::FailToShow(AdError error) {
    const std::string message = ToString(error);
    Log::Info(std::string("[AdsSdk] ") + ToString(kind()) + " show ---> FAILED: " + message);
    // Captured by value, as the locals are gone when this runs.
    Post(0, [error, message](MobileAd& ad) {
        auto& self = static_cast<FullScreenAd&>(ad);
        self.Raise(self.OnAdFailedToShow, AdErrorEventArgs{error, message});
    });
}

double FullScreenAd::secondsShown() const { return isShowing() ? Time::unscaledTimeAsDouble() - shownAt_ : 0.0; }

bool FullScreenAd::PlayerClose() {
    if (!isShowing() || !closeAvailable()) return false;
    AdsSdk::ClearShowingFullScreen(this);
    SetState(State::Closed);
    ResumeGameTime();  // before anyone hears of the close, so their own time changes stand
    Post(0, [](MobileAd& ad) {
        auto& self = static_cast<FullScreenAd&>(ad);
        self.Raise(self.OnAdClosed, AdEventArgs{});
    });
    return true;
}

void FullScreenAd::PauseGameTime() {
    // A second pause would save 0 as the scale to restore.
    if (gameTimePaused_) return;
    pausedTimeScale_ = Time::timeScale();
    gameTimePaused_ = true;
    Time::SetTimeScale(0);
}

void FullScreenAd::ResumeGameTime() {
    // Closing, clearing events and destruction all come here, so only the first call after a pause
    // acts. A game paused at 0.5 returns to 0.5, unless someone has set a non-zero scale
    // meanwhile.
    if (!gameTimePaused_) return;
    gameTimePaused_ = false;
    // Whoever set a time scale of their own meanwhile keeps it.
    if (Time::timeScale() == 0) Time::SetTimeScale(pausedTimeScale_);
}

void FullScreenAd::ClearEvents() {
    ResumeGameTime();  // a destroyed advert has left the screen
    MobileAd::ClearEvents();
    OnAdOpening.Clear();
    OnAdClosed.Clear();
    OnAdFailedToShow.Clear();
}

}  // namespace engine
