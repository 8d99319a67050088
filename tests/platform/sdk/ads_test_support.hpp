#pragma once
// Shared by the advert tests: settings that go back to their old value, and event recorders.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/settings.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/test_world.hpp"

namespace testsupport {

class ScopedSetting {
public:
    ScopedSetting(std::string key, const std::string& value) : key_(std::move(key)) {
        old_ = engine::Settings::Shared().Get(key_, "");
        engine::Settings::Shared().Set(key_, value);
    }
    ~ScopedSetting() { engine::Settings::Shared().Set(key_, old_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string key_;
    std::string old_;
};

// The stand-in's adverts all load well, and an interstitial shows whenever one is asked for, unless a
// test says otherwise (the pacing tests set the game's own limits).
struct AdsSettingsReset {
    ScopedSetting failLoads{"ads.fail_loads", "false"};
    ScopedSetting noFill{"ads.no_fill", "false"};
    ScopedSetting afterGames{"ads.interstitial_after_games", "0"};
    ScopedSetting minSeconds{"ads.interstitial_min_seconds", "0"};
};

// The full-screen advert card on screen ("AdInterstitial" or "AdRewardedVideo"), if any.
inline engine::GameObject* AdvertCard(engine::World& w) {
    for (const char* name : {"AdInterstitial", "AdRewardedVideo"})
        if (engine::GameObject* root = w.FindByName(name)) return root;
    return nullptr;
}

// Centre of a widget on screen, in pointer coordinates.
// The player taps where the card's close button is (shown or not); true if the card went away.
// Its closed event reaches listeners on the following frame, which this also lets pass.
inline bool TapAdvertClose(TestWorld& tw) {
    engine::GameObject* card = AdvertCard(tw.world());
    if (!card) return false;
    engine::GameObject* close = card->Find("Card/Close");
    if (!close) return false;
    engine::Handle<engine::GameObject> watch(card);  // a closed card is freed at the frame's end
    tw.TapScreen(ScreenCentre(close));
    const bool gone = !watch;
    tw.Step();
    return gone;
}

}  // namespace testsupport
