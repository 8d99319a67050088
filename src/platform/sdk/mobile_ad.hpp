#pragma once
// Base of the stand-in's adverts: an ad unit that loads after a short delay and raises its events
// on later frames. Adverts are made through their classes' Create and held by shared pointer.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/sdk/ad_event.hpp"
#include "platform/sdk/ad_types.hpp"

namespace engine {

class GameObject;

class MobileAd : public std::enable_shared_from_this<MobileAd> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Closed, Destroyed };

    virtual ~MobileAd();
    MobileAd(const MobileAd&) = delete;
    MobileAd& operator=(const MobileAd&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& adUnitId() const { return unitId_; }
    State state() const { return state_; }
    // Ready to show: loaded, and for a full-screen advert not yet shown.
    bool IsLoaded() const { return state_ == State::Loaded; }
    bool IsDestroyed() const { return state_ == State::Destroyed; }

    // Starts a load; it ends with OnAdLoaded or OnAdFailedToLoad 0.5-1.5 s later.
    // A load while the advert is on screen or destroyed is ignored.
    void LoadAd(const AdRequest& request);
    // Takes the advert off the screen for good; no event of it is raised afterwards.
    void Destroy();

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdErrorEventArgs> OnAdFailedToLoad;

    // The placeholder object drawing this advert, if one is on screen.
    GameObject* placeholder() const { return placeholder_.Get(); }

protected:
    MobileAd(AdKind kind, std::string unitId);

    void SetState(State s);
    // Runs on a later frame, after `delaySeconds` of real time, unless the advert is destroyed.
    void Post(double delaySeconds, std::function<void(MobileAd&)> fn);

    template <class Args>
    void Raise(const AdEvent<Args>& event, const Args& args) {
        auto keep = shared_from_this();  // handlers may drop the last owner
        for (auto& h : event.Snapshot()) {
            if (IsDestroyed()) break;
            h(*this, args);
        }
    }
    virtual void ClearEvents();

    // Puts the placeholder on screen or takes it off to match the advert's state.
    void RefreshPlaceholder();
    virtual bool WantsPlaceholder() const = 0;
    virtual GameObject* BuildPlaceholder() = 0;

private:
    void FinishLoad(int generation);
    void RemovePlaceholder();

    AdKind kind_;
    std::string unitId_;
    State state_ = State::Idle;
    int loadGeneration_ = 0;
    Handle<GameObject> placeholder_;
};

}  // namespace engine
