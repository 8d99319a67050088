/*
 * Delivers advert events on later frames, decides how loads end and remembers which full-screen
 * advert is showing. Post queues a callback on the AdsPump component, which is created on first
 * use on an object that survives scene loads; its Update runs the callbacks that are due. Adverts
 * are held weakly throughout, so nothing here keeps one alive. The queue has no lock, so Post
 * belongs on the main thread.
 */
#include "platform/sdk/ads_sdk.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/full_screen_ad.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/random.hpp"
#include "platform/sys/settings.hpp"
#include "platform/core/frame_demand.hpp"

namespace engine {

namespace {

std::weak_ptr<FullScreenAd> showing;

// The fixed seed gives the same sequence of load delays in every run.
Random& LoadTimes() {
    static Random r(0x41647321u);
    return r;
}

// Lives on a persistent object and hands out posted events once they are due.
class AdsPump : public Component {
public:
    struct Pending {
        std::weak_ptr<MobileAd> ad;
        double due;
        long long postedFrame;
        AdsSdk::Delivery fn;
    };
    std::vector<Pending> pending;

    void Update() override {
        const double now = Time::unscaledTimeAsDouble();
        const long long frame = Time::frameCount();
        std::vector<Pending> ready;
        for (auto it = pending.begin(); it != pending.end();) {
            // Both tests must pass: a post with no delay made in frame 10 is due at once but waits
            // for frame 11. The tiny margin absorbs rounding in the clock.
            if (it->postedFrame < frame && now + 1e-9 >= it->due) {
                // Due entries leave the queue before any callback runs, because a callback may
                // call Post and so change `pending` during the loop.
                ready.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        // The earliest that is still waiting wakes the loop in time.
        for (const auto& p : pending) FrameDemand::WakeIn(p.postedFrame < frame ? p.due - now : 0);
        // Oldest first; what these post goes to later frames.
        for (auto& p : ready) {
            auto ad = p.ad.lock();
            // Checked just before each call, since an earlier callback in this pass may have
            // destroyed this advert.
            if (ad && !ad->IsDestroyed()) p.fn(*ad);
        }
    }
};

Handle<AdsPump>& PumpHandle() {
    static Handle<AdsPump> h;
    return h;
}

AdsPump* Pump() {
    // Once the handle no longer finds its pump, a new one is made below.
    if (AdsPump* p = PumpHandle().Get()) return p;
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* obj = w->CreateObject("[AdsSdk]");
    w->DontDestroyOnLoad(obj);
    AdsPump* p = obj->AddComponent<AdsPump>();
    PumpHandle().Reset(p);
    return p;
}

// Wants text on both sides of the first slash: "a/b" passes, while "ab", "/b" and "a/" fail.
bool PlausibleUnitId(const std::string& id) {
    auto slash = id.find('/');
    return slash != std::string::npos && slash > 0 && slash + 1 < id.size();
}

}  // namespace

std::shared_ptr<FullScreenAd> AdsSdk::showingFullScreen() {
    auto ad = showing.lock();
    if (ad && !ad->isShowing()) {
        showing.reset();
        return nullptr;
    }
    return ad;
}

void AdsSdk::SetShowingFullScreen(const std::shared_ptr<FullScreenAd>& ad) { showing = ad; }

void AdsSdk::ClearShowingFullScreen(const FullScreenAd* ad) {
    // Resets only if this advert is the registered one, so it cannot clear another's entry.
    if (showing.lock().get() == ad) showing.reset();
}

// The first failing check wins, in the order written. `message` may be null; on success it is
// emptied.
AdError AdsSdk::LoadOutcome(const std::string& unitId, std::string* message) {
    auto say = [message](const char* text) {
        if (message) *message = text;
    };
    if (!Device::internetReachable()) {
        say("Network error: the device is offline");
        return AdError::NetworkError;
    }
    if (!PlausibleUnitId(unitId)) {
        say("Invalid request: malformed ad unit id");
        return AdError::InvalidRequest;
    }
    const Settings& s = Settings::Shared();
    if (s.GetBool("ads.fail_loads", false)) {
        say("Internal error: loads are set to fail");
        return AdError::InternalError;
    }
    if (s.GetBool("ads.no_fill", false)) {
        say("No fill: no advert available for this unit");
        return AdError::NoFill;
    }
    say("");
    return AdError::None;
}

void AdsSdk::Post(const std::weak_ptr<MobileAd>& ad, double delaySeconds, Delivery fn) {
    AdsPump* p = Pump();
    // Without a world there is nothing to run the callback, so the post is dropped.
    if (!p) return;
    // Unscaled time keeps deliveries coming while a full-screen advert holds the time scale at 0.
    p->pending.push_back(
        {ad, Time::unscaledTimeAsDouble() + std::max(0.0, delaySeconds), Time::frameCount(), std::move(fn)});
}

double AdsSdk::NextLoadDelay() {
    return LoadTimes().Range(static_cast<float>(kMinLoadSeconds), static_cast<float>(kMaxLoadSeconds));
}

}  // namespace engine
