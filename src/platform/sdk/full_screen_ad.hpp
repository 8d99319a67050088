#pragma once
// An advert that covers the screen until the player closes it: interstitial or rewarded video.
#include "platform/sdk/mobile_ad.hpp"

namespace engine {

class FullScreenAd : public MobileAd {
public:
    ~FullScreenAd() override;

    // Puts a loaded advert on screen. Not loaded, or another full-screen advert showing:
    // OnAdFailedToShow on a later frame.
    void Show();
    bool isShowing() const { return state() == State::Showing; }
    // Real seconds since Show (unaffected by the game's time scale).
    double secondsShown() const;
    virtual bool closeAvailable() const = 0;
    // The player dismisses the advert (close button, or a tap once it is over). False, and
    // nothing happens, while closing is not available yet. OnAdClosed follows on a later frame.
    bool PlayerClose();

    AdEvent<AdEventArgs> OnAdOpening;
    AdEvent<AdEventArgs> OnAdClosed;
    AdEvent<AdErrorEventArgs> OnAdFailedToShow;

protected:
    using MobileAd::MobileAd;
    virtual void OnShown() {}
    void ClearEvents() override;
    bool WantsPlaceholder() const override { return isShowing(); }
    int showGeneration() const { return showGeneration_; }

private:
    void FailToShow(AdError error);
    // A phone pauses the app behind a full-screen advert: game time stands still while it shows
    // (its own countdowns run on real time), so no game clock runs on behind the card.
    void PauseGameTime();
    void ResumeGameTime();
    float pausedTimeScale_ = 1;
    bool gameTimePaused_ = false;
    double shownAt_ = 0;
    int showGeneration_ = 0;
};

}  // namespace engine
