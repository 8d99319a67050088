/*
 * Runs an advert's load cycle: LoadAd posts FinishLoad, which asks AdsSdk for the outcome, moves
 * the state on and raises the matching event. State changes here go through SetState, which also
 * refreshes the placeholder, so what is drawn follows the state. Destroy ends the cycle, and later
 * loads are ignored.
 */
#include "platform/sdk/mobile_ad.hpp"

#include "platform/core/world.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {
std::string Prefix(AdKind kind) { return std::string("[AdsSdk] ") + ToString(kind); }
}  // namespace

MobileAd::MobileAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

MobileAd::~MobileAd() { RemovePlaceholder(); }

void MobileAd::LoadAd(const AdRequest&) {
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    // Each load takes a new number, so after two quick loads the post carrying 1 finds 2 in
    // FinishLoad and returns, and a single outcome is raised.
    const int generation = ++loadGeneration_;
    SetState(State::Loading);
    Log::Info(Prefix(kind_) + " load ---> " + unitId_);
    Post(AdsSdk::NextLoadDelay(), [generation](MobileAd& ad) { ad.FinishLoad(generation); });
}

void MobileAd::FinishLoad(int generation) {
    if (generation != loadGeneration_ || state_ != State::Loading) return;
    std::string message;
    const AdError error = AdsSdk::LoadOutcome(unitId_, &message);
    if (error == AdError::None) {
        SetState(State::Loaded);
        Log::Info(Prefix(kind_) + " load ---> DONE!");
        Raise(OnAdLoaded, AdEventArgs{});
    } else {
        SetState(State::Failed);
        Log::Info(Prefix(kind_) + " load ---> FAILED: " + message);
        Raise(OnAdFailedToLoad, AdErrorEventArgs{error, message});
    }
}

void MobileAd::Destroy() {
    if (state_ == State::Destroyed) return;
    // The state goes first: it takes the placeholder down and makes a Raise that is already
    // running stop before its next handler.
    SetState(State::Destroyed);
    ClearEvents();
}

void MobileAd::ClearEvents() {
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
}

void MobileAd::SetState(State s) {
    state_ = s;
    RefreshPlaceholder();
}

void MobileAd::Post(double delaySeconds, std::function<void(MobileAd&)> fn) {
    AdsSdk::Post(weak_from_this(), delaySeconds, std::move(fn));
}

void MobileAd::RefreshPlaceholder() {
    const bool want = !IsDestroyed() && WantsPlaceholder();
    // An existing placeholder is kept, so repeated refreshes never build a second one.
    if (want && !placeholder_ && World::Current()) placeholder_.Reset(BuildPlaceholder());
    if (!want) RemovePlaceholder();
}

void MobileAd::RemovePlaceholder() {
    if (GameObject* obj = placeholder_.Get()) obj->world().Destroy(obj);
    placeholder_.Reset();
}

}  // namespace engine
