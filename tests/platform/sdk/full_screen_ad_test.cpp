/*
 * Drives full-screen adverts through their own interface, without touching any widget, and records
 * their events in order. An advert is loaded, shown, kept on screen while time runs and then
 * closed with PlayerClose. Events are delivered on a later frame, so the tests step the world
 * before they expect one. Waiting periods are checked just before and just after their limit, and
 * the game's time scale is checked around the whole showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "support/test_world.hpp"

using testsupport::TestWorld;

namespace {

// What a full-screen advert said, in order.
struct Events {
    std::vector<std::string> seen;
    // Stays None unless a show fails, so it is meaningful only together with "failed to show" in
    // the list.
    engine::AdError showError = engine::AdError::None;
    double rewardAmount = 0;
};

// The handlers keep a reference to e, so e must outlive the advert's last event.
void Watch(engine::FullScreenAd& ad, Events& e) {
    ad.OnAdLoaded += [&e](engine::MobileAd&, const engine::AdEventArgs&) { e.seen.push_back("loaded"); };
    ad.OnAdOpening += [&e](engine::MobileAd&, const engine::AdEventArgs&) { e.seen.push_back("opening"); };
    ad.OnAdClosed += [&e](engine::MobileAd&, const engine::AdEventArgs&) { e.seen.push_back("closed"); };
    ad.OnAdFailedToShow += [&e](engine::MobileAd&, const engine::AdErrorEventArgs& a) {
        e.seen.push_back("failed to show");
        e.showError = a.error;
    };
}

// Adds the reward to the common events in the same list, so its place between opening and closed
// can be checked.
void WatchReward(engine::RewardedAd& ad, Events& e) {
    Watch(ad, e);
    ad.OnUserEarnedReward += [&e](engine::MobileAd&, const engine::Reward& r) {
        e.seen.push_back("reward");
        e.rewardAmount = r.amount;
    };
}

// Handlers are attached before LoadAd so that none of its events can be missed, and the world then
// runs until the load is done.
template <class Ad>
std::shared_ptr<Ad> Loaded(TestWorld& tw, Events& e) {
    auto ad = Ad::Create("ca-app-pub-0000000000000000/1000000009");
    if constexpr (std::is_same_v<Ad, engine::RewardedAd>)
        WatchReward(*ad, e);
    else
        Watch(*ad, e);
    ad->LoadAd(engine::AdRequest::Empty());
    tw.RunSeconds(1.6);
    // Drops "loaded", so a test's list begins with what happens after Show.
    e.seen.clear();
    return ad;
}

using Seen = std::vector<std::string>;

}  // namespace

TEST(FullScreenAd, ShowingBeforeTheLoadFailsOnALaterFrame) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    auto ad = engine::InterstitialAd::Create("ca-app-pub-0000000000000000/1000000009");
    Events e;
    Watch(*ad, e);
    ad->Show();
    // Show itself raises nothing, so a caller is not called back in the middle of its own call.
    EXPECT_TRUE(e.seen.empty());
    tw.Step();
    EXPECT_EQ(e.seen, Seen{"failed to show"});
    EXPECT_EQ(e.showError, engine::AdError::NotReady);
    EXPECT_FALSE(ad->isShowing());
}

TEST(FullScreenAd, InterstitialClosesOnlyAfterTwoRealSecondsEvenWhenPaused) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events e;
    auto ad = Loaded<engine::InterstitialAd>(tw, e);
    engine::Time::SetTimeScale(0);
    ad->Show();
    EXPECT_TRUE(ad->isShowing());
    EXPECT_FALSE(ad->IsLoaded());  // a shown advert is used up
    EXPECT_EQ(engine::AdsSdk::showingFullScreen(), ad);
    // 1.9 seconds is just short of the 2 second limit, and the further 0.15 below brings it to
    // 2.05. The margins leave room for time passing in whole frames.
    tw.RunSeconds(1.9);
    EXPECT_FALSE(ad->closeAvailable());
    // A refused close returns false and leaves the advert showing, so it can be tried again.
    EXPECT_FALSE(ad->PlayerClose());
    tw.RunSeconds(0.15);
    EXPECT_TRUE(ad->PlayerClose());
    EXPECT_EQ(e.seen, Seen{"opening"});  // closed comes on a later frame
    tw.Step();
    EXPECT_EQ(e.seen, (Seen{"opening", "closed"}));
    EXPECT_EQ(engine::AdsSdk::showingFullScreen(), nullptr);
}

TEST(FullScreenAd, GameTimeStandsStillWhileItShowsAndRunsOnAfterTheClose) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events e;
    auto ad = Loaded<engine::InterstitialAd>(tw, e);
    ad->Show();
    // Lets the frame after Show pass before the clock is read.
    tw.Step();
    const double shownAt = engine::Time::timeAsDouble();
    tw.RunSeconds(2.5);
    // Compared exactly: game time must not advance at all, not even by a single frame.
    EXPECT_EQ(engine::Time::timeAsDouble(), shownAt);
    ASSERT_TRUE(ad->PlayerClose());
    // The scale is back as soon as PlayerClose returns, before the closed event has been
    // delivered.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    tw.RunSeconds(1.0);
    EXPECT_NEAR(engine::Time::timeAsDouble(), shownAt + 1.0, 0.05);
}

TEST(FullScreenAd, APausedGameStaysPausedAfterTheClose) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events e;
    auto ad = Loaded<engine::InterstitialAd>(tw, e);
    engine::Time::SetTimeScale(0);  // a paused game, as under the pause menu
    ad->Show();
    tw.RunSeconds(2.1);
    ASSERT_TRUE(ad->PlayerClose());
    // The advert restores the scale it found when it was shown. Setting 1 regardless would start
    // the game running under its pause menu.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is static and not part of this test's world, so it is put back by hand.
    engine::Time::SetTimeScale(1);
}

TEST(FullScreenAd, OnlyOneFullScreenAdvertAtATime) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events first, second;
    auto a = Loaded<engine::InterstitialAd>(tw, first);
    // Both are loaded and ready, so the second can only be refused because the first is on screen.
    auto b = Loaded<engine::RewardedAd>(tw, second);
    a->Show();
    b->Show();
    tw.Step();
    EXPECT_TRUE(a->isShowing());
    EXPECT_FALSE(b->isShowing());
    EXPECT_EQ(second.seen, Seen{"failed to show"});
    EXPECT_EQ(second.showError, engine::AdError::AlreadyShowing);
    // A refused show does not use the advert up, unlike one that was really shown.
    EXPECT_TRUE(b->IsLoaded());  // still there for later
}

TEST(FullScreenAd, RewardComesAfterFiveRealSecondsThenATapCloses) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events e;
    auto ad = Loaded<engine::RewardedAd>(tw, e);
    engine::Time::SetTimeScale(0);
    ad->Show();
    // Just short of the 5 seconds, while 4.9 + 0.15 = 5.05 below is just past them. With the time
    // scale at 0 only real time can bring the reward.
    tw.RunSeconds(4.9);
    EXPECT_FALSE(ad->rewardEarned());
    EXPECT_GT(ad->secondsLeft(), 0.0);
    tw.RunSeconds(0.15);
    EXPECT_TRUE(ad->rewardEarned());
    EXPECT_TRUE(ad->isShowing());  // stays until the player closes it
    EXPECT_TRUE(ad->PlayerClose());
    tw.Step();
    // The reward is reported before the close, so a listener to the close already knows whether it
    // was earned.
    EXPECT_EQ(e.seen, (Seen{"opening", "reward", "closed"}));
    EXPECT_EQ(e.rewardAmount, 1.0);
}

TEST(FullScreenAd, RewardedVideoClosedEarlyEarnsNothing) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    Events e;
    auto ad = Loaded<engine::RewardedAd>(tw, e);
    ad->Show();
    tw.RunSeconds(3);
    // Unlike an interstitial, a rewarded video can be closed at any point here; at 3 of 5 seconds
    // the price is the reward.
    EXPECT_TRUE(ad->PlayerClose());
    // Runs to 8 seconds in all, so a reward still pending after the close would have come by now.
    tw.RunSeconds(5);
    EXPECT_EQ(e.seen, (Seen{"opening", "closed"}));
    EXPECT_FALSE(ad->rewardEarned());
}
