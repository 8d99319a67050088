/*
 * Drives interstitial adverts through loads on a simulated clock and checks when and how each load
 * ends. A test opens a TestWorld, creates an advert, hooks counters to its two load events, calls
 * LoadAd and then runs the world forward; the handlers fill a LoadRecord that the test reads
 * afterwards. Handlers have to be in place before time runs, and results mean something only once
 * enough seconds have passed. The parameterised suite repeats this path for each cause of failure,
 * and the last two tests destroy the advert during a load or from inside a handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/time.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"
#include "platform/sdk/ads_test_support.hpp"

using testsupport::ScopedSetting;
using testsupport::TestWorld;

namespace {

constexpr const char* kInterstitialUnit = "ca-app-pub-0000000000000000/1000000002";

struct LoadRecord {
    int loaded = 0;
    int failed = 0;
    engine::AdError error = engine::AdError::None;
    long long frame = -1;
};

// The handlers keep a reference to r, so r has to stay alive as long as ad can raise events.
// Counting, instead of setting a flag, lets a test catch a load that ends twice.
void Watch(engine::MobileAd& ad, LoadRecord& r) {
    ad.OnAdLoaded += [&r](engine::MobileAd&, const engine::AdEventArgs&) {
        ++r.loaded;
        r.frame = engine::Time::frameCount();
    };
    ad.OnAdFailedToLoad += [&r](engine::MobileAd&, const engine::AdErrorEventArgs& e) {
        ++r.failed;
        r.error = e.error;
        r.frame = engine::Time::frameCount();
    };
}

}  // namespace

TEST(MobileAd, LoadEndsAfterHalfASecondToOneAndAHalfOnALaterFrame) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    auto ad = engine::InterstitialAd::Create(kInterstitialUnit);
    LoadRecord r;
    Watch(*ad, r);
    ad->LoadAd(engine::AdRequest::Empty());
    EXPECT_EQ(ad->state(), engine::MobileAd::State::Loading);
    EXPECT_EQ(r.loaded + r.failed, 0);  // never inside the call
    // 0.45 s stays under the half-second minimum. The later run brings the total to 1.55 s, just
    // past the 1.5 s maximum, so the load must have ended whatever delay it took.
    tw.RunSeconds(0.45);
    EXPECT_EQ(r.loaded, 0);
    EXPECT_FALSE(ad->IsLoaded());
    tw.RunSeconds(1.1);
    EXPECT_EQ(r.loaded, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(MobileAd, LoadsRunOnRealTimeWhileTheGameIsPaused) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    // A load timed by scaled game time would never end at scale 0.
    engine::Time::SetTimeScale(0);
    auto ad = engine::InterstitialAd::Create(kInterstitialUnit);
    LoadRecord r;
    Watch(*ad, r);
    ad->LoadAd(engine::AdRequest::Empty());
    tw.RunSeconds(1.6);
    EXPECT_EQ(r.loaded, 1);
}

struct FailureCase {
    const char* name;
    bool offline;
    const char* failLoads;
    const char* noFill;
    const char* unit;
    engine::AdError expected;
};

class MobileAdFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MobileAdFailure, LoadFailsWithItsReason) {
    const FailureCase& c = GetParam();
    TestWorld tw;
    // Every case sets both switches, "false" included, so its result does not hang on values left
    // from elsewhere.
    ScopedSetting fail("ads.fail_loads", c.failLoads);
    ScopedSetting noFill("ads.no_fill", c.noFill);
    tw.SetOffline(c.offline);
    auto ad = engine::InterstitialAd::Create(c.unit);
    LoadRecord r;
    Watch(*ad, r);
    ad->LoadAd(engine::AdRequest::Empty());
    tw.RunSeconds(1.6);
    EXPECT_EQ(r.loaded, 0);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.error, c.expected);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(engine::Log::Contains(std::string("load ---> FAILED: ") + engine::ToString(c.expected)));
    tw.SetOffline(false);
}

// The second case turns everything on at once to pin the precedence: being offline wins over both
// switches. The malformed unit runs with both switches off, so the unit alone causes the failure.
// The names become test name suffixes and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Reasons, MobileAdFailure,
    ::testing::Values(
        FailureCase{"Offline", true, "false", "false", kInterstitialUnit, engine::AdError::NetworkError},
        FailureCase{"OfflineBeatsSettings", true, "true", "true", kInterstitialUnit, engine::AdError::NetworkError},
        FailureCase{"FailLoads", false, "true", "false", kInterstitialUnit, engine::AdError::InternalError},
        FailureCase{"NoFill", false, "false", "true", kInterstitialUnit, engine::AdError::NoFill},
        FailureCase{"MalformedUnit", false, "false", "false", "no-slash", engine::AdError::InvalidRequest}),
    [](const auto& info_) { return std::string(info_.param.name); });

TEST(MobileAd, DestroyedAdvertRaisesNothingMore) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    auto ad = engine::InterstitialAd::Create(kInterstitialUnit);
    LoadRecord r;
    Watch(*ad, r);
    ad->LoadAd(engine::AdRequest::Empty());
    // 0.2 s is less than the shortest load, so Destroy catches this one still in flight.
    tw.RunSeconds(0.2);
    ad->Destroy();
    tw.RunSeconds(2);
    EXPECT_EQ(r.loaded + r.failed, 0);
    EXPECT_TRUE(ad->IsDestroyed());
    ad->LoadAd(engine::AdRequest::Empty());  // ignored
    tw.RunSeconds(2);
    EXPECT_EQ(r.loaded + r.failed, 0);
}

TEST(MobileAd, AHandlerMayDropTheLastOwnerOfItsAdvert) {
    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    auto ad = engine::InterstitialAd::Create(kInterstitialUnit);
    int later = 0;
    // The handler frees the advert while its event is still being raised, so the code raising it
    // must not touch the advert afterwards. The identity check comes first because ad.get() is
    // null after the reset.
    ad->OnAdLoaded += [&ad](engine::MobileAd& sender, const engine::AdEventArgs&) {
        EXPECT_EQ(&sender, ad.get());
        sender.Destroy();
        ad.reset();
    };
    ad->OnAdLoaded += [&later](engine::MobileAd&, const engine::AdEventArgs&) { ++later; };
    ad->LoadAd(engine::AdRequest::Empty());
    tw.RunSeconds(1.6);
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(later, 0);  // destroyed by the first handler: the rest hear nothing
}
