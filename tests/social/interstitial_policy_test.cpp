// When an interstitial may show: the rule on its own, then the advert manager keeping to it with the
// game's defaults, and the rewarded video coming back with the network.
#include "social/interstitial_policy.hpp"

#include <gtest/gtest.h>

#include "platform/sdk/ads_test_support.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"
#include "social/ads_manager.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

TEST(InterstitialPolicy, WaitsForAFinishedGameAndKeepsItsGap) {
    const InterstitialPolicy p;  // the game's defaults
    struct Case {
        int finished;
        double now;
        std::optional<double> last;
        bool allowed;
    } cases[] = {
        {0, 500, std::nullopt, false},  // the first game is not over yet
        {1, 500, std::nullopt, true},   // after it, the first one may show
        {1, 500, 400, false},           // 100 s after the last one
        {1, 520, 400, true},            // 120 s after
        {7, 1000, 999.9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.Allows(c.finished, c.now, c.last), c.allowed) << c.finished << " games, " << c.now;
    EXPECT_FALSE(p.onResume);
}

TEST(InterstitialPolicy, ReadsItsLimitsFromTheSettingsAndIgnoresNonsense) {
    testsupport::ScopedSetting games{"ads.interstitial_after_games", "3"};
    testsupport::ScopedSetting gap{"ads.interstitial_min_seconds", "45.5"};
    testsupport::ScopedSetting resume{"ads.interstitial_on_resume", "true"};
    InterstitialPolicy p = InterstitialPolicy::FromSettings();
    EXPECT_EQ(p.gamesBeforeFirst, 3);
    EXPECT_DOUBLE_EQ(p.minSecondsBetween, 45.5);
    EXPECT_TRUE(p.onResume);

    testsupport::ScopedSetting badGames{"ads.interstitial_after_games", "-2"};
    testsupport::ScopedSetting badGap{"ads.interstitial_min_seconds", "soon"};
    p = InterstitialPolicy::FromSettings();
    EXPECT_EQ(p.gamesBeforeFirst, 0);
    EXPECT_DOUBLE_EQ(p.minSecondsBetween, 120);
}

class AdvertPacingTest : public ::testing::Test {
protected:
    void SetUp() override { AdsManager::isInitialized = false; }
    AdsManager* Start() {
        AdsManager* m = &AdsManager::Place(tw.world());
        tw.RunSeconds(1.6);  // everything has loaded
        return m;
    }
    int Shown() { return engine::Log::Count("SHOW INTERSTITIAL ADS"); }
    void Close() {
        tw.RunSeconds(2.1);
        ASSERT_TRUE(testsupport::TapAdvertClose(tw));
    }

    testsupport::TestWorld tw;
    testsupport::AdsSettingsReset ads;
    // The game's own limits, not the tests' "whenever asked".
    testsupport::ScopedSetting games{"ads.interstitial_after_games", ""};
    testsupport::ScopedSetting gap{"ads.interstitial_min_seconds", ""};
};

TEST_F(AdvertPacingTest, NoneBeforeTheFirstFinishedGameThenAtMostOneEveryTwoMinutes) {
    AdsManager* m = Start();
    int continued = 0;
    auto go = [&] { ++continued; };
    m->ShowInterstitial(go, go);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(continued, 1) << "the screen change goes on without it";

    CountFinishedGame();
    EXPECT_EQ(FinishedGames(), 1);
    m->ShowInterstitial(go, go);
    EXPECT_EQ(Shown(), 1);
    Close();
    EXPECT_EQ(continued, 2);

    // A minute of play later: held back.
    tw.RunSeconds(60);
    m->ShowInterstitial(go, go);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(continued, 3);
    // Two minutes after the last one: shown.
    tw.RunSeconds(58);
    m->ShowInterstitial(go, go);
    EXPECT_EQ(Shown(), 2);

    // The count of finished games outlives the run.
    tw.Restart();
    EXPECT_EQ(FinishedGames(), 1);
}

TEST_F(AdvertPacingTest, TheRewardedVideoIsAskedForWhenTheNetworkComesBack) {
    tw.SetOffline(true);
    AdsManager* m = Start();
    EXPECT_FALSE(m->IsRewardLoaded());
    tw.RunSeconds(5);
    tw.SetOffline(false);
    tw.RunSeconds(1.6);
    EXPECT_TRUE(m->IsRewardLoaded());
}

}  // namespace
}  // namespace marblix
