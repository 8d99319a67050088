/*
 * Runs AdsManager in a stepped test world and checks which action a show ends in, when adverts are
 * requested again and when the banner is visible. A typical test places the manager, lets
 * simulated time pass for the loads, asks for a show and closes the advert. Results are read from
 * Outcome counters, from the manager's own state and from counted log lines. The time spans are
 * chosen around loads of 0.5 to 1.5 s and a retry wait of 2 s, so they must change together with
 * those.
 */
#include "social/ads_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/ads_test_support.hpp"
#include "platform/sdk/full_screen_ad.hpp"
#include "platform/sys/log.hpp"
#include "support/test_world.hpp"

using engine::Log;
using testsupport::ScopedSetting;
using testsupport::TestWorld;

namespace marblix {
namespace {

constexpr const char* kBannerUnit = "ca-app-pub-0000000000000000/2000000001";
constexpr const char* kInterstitialUnit = "ca-app-pub-0000000000000000/2000000002";
constexpr const char* kRewardedUnit = "ca-app-pub-0000000000000000/2000000003";

// These lines contain the unit id, so a count covers one kind of advert. The ids must match the
// settings made in the fixture.
const std::string kInterstitialLoads = std::string("[AdsSdk] interstitial load ---> ") + kInterstitialUnit;
const std::string kBannerLoads = std::string("[AdsSdk] banner load ---> ") + kBannerUnit;
const std::string kRewardedLoads = std::string("[AdsSdk] rewarded video load ---> ") + kRewardedUnit;

// Counts which of a show's two actions ran.
struct Outcome {
    int completed = 0;
    int failed = 0;
    // The action keeps a pointer to this Outcome and may run many frames later, so the Outcome
    // must stay in place until the show is over.
    Action<> done() {
        return [this] { ++completed; };
    }
    Action<> fail() {
        return [this] { ++failed; };
    }
};

void BuildEmpty(engine::World& w) { w.CreateObject("Backdrop"); }
// The object's name matters: InitLineOnlyOncePerRunAcrossSceneLoads looks for [Ads] in the log.
void BuildWithAdsManager(engine::World& w) { w.CreateObject("Ads")->AddComponent<AdsManager>(); }

// Skips roots already marked as destroyed, so a duplicate on its way out is not counted.
int LiveManagers(engine::World& w) {
    std::vector<AdsManager*> found;
    for (const auto& r : w.roots())
        if (!r->IsDestroyed()) r->GetComponentsInChildren(found);
    return static_cast<int>(found.size());
}

// Members are built in the order they are declared and before SetUp, so the unit ids are set once
// the world and the settings reset exist, and before Start places the manager.
class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so it would otherwise carry over from an earlier test in the same process and
        // upset the counts of the init line.
        AdsManager::isInitialized = false;  // a fresh run
        engine::SceneManager::Register("AdsTestPlain", BuildEmpty);
        engine::SceneManager::Register("AdsTestPlaced", BuildWithAdsManager);
    }

    // Returns after a single step, when the loads are still on their way. Tests that need a loaded
    // advert run 1.6 s more, just over the longest load.
    AdsManager* Start() {
        AdsManager* m = &AdsManager::Place(tw.world());
        tw.Step();
        return m;
    }
    // The player taps the close button of the advert card on screen.
    bool CloseAdvert() { return testsupport::TapAdvertClose(tw); }

    TestWorld tw;
    testsupport::AdsSettingsReset settings;
    ScopedSetting bannerId{"ads.banner_id", kBannerUnit};
    ScopedSetting interstitialId{"ads.interstitial_id", kInterstitialUnit};
    ScopedSetting rewardedId{"ads.rewarded_id", kRewardedUnit};
};

// --- Offline ---

class AdsManagerOffline : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

// Runs once with nothing ever loaded and once with the connection lost after loading, so a loaded
// advert must be refused offline too.
TEST_P(AdsManagerOffline, ShowsRunTheirFailureActionAtOnceAndNeverTheCompletion) {
    const bool offlineFromStart = GetParam();
    if (offlineFromStart) tw.SetOffline(true);
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    if (!offlineFromStart) tw.SetOffline(true);  // everything had loaded

    Outcome interstitial;
    m->ShowInterstitial(interstitial.done(), interstitial.fail());
    EXPECT_EQ(interstitial.failed, 1);
    EXPECT_EQ(Log::Count("FAILED ON SHOWING INTERSTITIAL ADS AND DO ON_FAILED_FUNCTION"), 1);
    // Without a failure action the refusal is only logged, with a line of its own.
    m->ShowInterstitial();
    EXPECT_EQ(Log::Count("FAILED ON SHOWING INTERSTITIAL ADS AND DO NOTHING"), 1);

    Outcome reward;
    m->ShowRewardVideo(reward.done(), reward.fail());
    EXPECT_EQ(reward.failed, 1);

    // Long enough for a late load or a video to finish, so an action run twice or too late would
    // show in the counters.
    tw.RunSeconds(8);
    EXPECT_EQ(interstitial.completed, 0);
    EXPECT_EQ(interstitial.failed, 1);
    EXPECT_EQ(reward.completed, 0);
    EXPECT_EQ(reward.failed, 1);
    EXPECT_FALSE(Log::Contains("SHOW INTERSTITIAL ADS"));
    EXPECT_EQ(engine::AdsSdk::showingFullScreen(), nullptr);
    // Only this case can expect an SDK-free log, as the other one loaded its adverts while online.
    // The init line is written even offline.
    if (offlineFromStart) {
        EXPECT_FALSE(m->IsRewardLoaded());
        EXPECT_FALSE(Log::Contains("[AdsSdk]"));  // nothing was even asked for
        EXPECT_EQ(Log::Count("ADS INIT ---> DONE!"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsManagerOffline, ::testing::Bool(),
                         [](const auto& info_) { return info_.param ? "FromStart" : "AfterLoading"; });

// --- Interstitial ---

TEST_F(AdsManagerTest, InterstitialRunsOnlyItsCompletionWhenClosedThenTheNextOneLoads) {
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    Outcome o;
    m->ShowInterstitial(o.done(), o.fail());
    EXPECT_EQ(Log::Count("SHOW INTERSTITIAL ADS"), 1);
    tw.RunSeconds(1);
    EXPECT_FALSE(CloseAdvert());  // no close button yet
    // Now 2.1 s into the show, when the advert can be closed. Time alone must not have run either
    // action.
    tw.RunSeconds(1.1);
    EXPECT_EQ(o.completed + o.failed, 0);
    EXPECT_TRUE(CloseAdvert());
    EXPECT_EQ(o.completed, 1);
    EXPECT_EQ(o.failed, 0);

    tw.RunSeconds(1.6);  // a fresh one was requested on closing
    // One request at start-up and one on closing.
    EXPECT_EQ(Log::Count(kInterstitialLoads), 2);
    Outcome again;
    m->ShowInterstitial(again.done(), again.fail());
    EXPECT_EQ(Log::Count("SHOW INTERSTITIAL ADS"), 2);
    EXPECT_EQ(again.failed, 0);
    // The second advert stays open meanwhile, so a first action kept by mistake would have time to
    // run again.
    tw.RunSeconds(10);
    EXPECT_EQ(o.completed, 1);  // the first show's action never runs twice
}

TEST_F(AdsManagerTest, InterstitialBeforeItHasLoadedFailsAtOnce) {
    AdsManager* m = Start();
    Outcome o;
    m->ShowInterstitial(o.done(), o.fail());
    EXPECT_EQ(o.failed, 1);
    // The load finishes in this time and must not bring the refused show back.
    tw.RunSeconds(5);
    EXPECT_EQ(o.completed, 0);
    EXPECT_EQ(o.failed, 1);
}

TEST_F(AdsManagerTest, SecondShowWhileOneIsOnScreenFailsAndTheFirstStillCompletes) {
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    Outcome first, second, reward;
    m->ShowInterstitial(first.done(), first.fail());
    m->ShowInterstitial(second.done(), second.fail());
    EXPECT_EQ(second.failed, 1);
    m->ShowRewardVideo(reward.done(), reward.fail());  // the screen is taken
    // The second interstitial fails inside its call, while the video's refusal is given two frames
    // to arrive.
    tw.Step(2);
    EXPECT_EQ(reward.failed, 1);
    tw.RunSeconds(2.1);
    EXPECT_TRUE(CloseAdvert());
    EXPECT_EQ(first.completed, 1);
    EXPECT_EQ(first.failed, 0);
    EXPECT_EQ(second.completed, 0);
    EXPECT_EQ(reward.completed, 0);
    EXPECT_TRUE(m->IsRewardLoaded());  // untouched by the refused show
}

TEST_F(AdsManagerTest, ShowingInterstitialSurvivesASceneChangeAndStillCompletes) {
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    Outcome o;
    // As the Home screen does: the scene load is asked for, then the advert.
    engine::SceneManager::LoadScene("AdsTestPlain");
    m->ShowInterstitial(o.done(), o.fail());
    // The scene changes in this step, with the advert already up, so the advert and its pending
    // action must outlive the old scene.
    tw.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "AdsTestPlain");
    tw.RunSeconds(2.1);
    EXPECT_TRUE(CloseAdvert());
    EXPECT_EQ(o.completed, 1);
    EXPECT_EQ(o.failed, 0);
    // The manager survives the change as well, so m is still valid.
    EXPECT_EQ(AdsManager::instance(), m);
}

// --- Rewarded video ---

TEST_F(AdsManagerTest, RewardedVideoWatchedToTheEndRunsOnlyTheCompletion) {
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    ASSERT_TRUE(m->IsRewardLoaded());
    engine::Time::SetTimeScale(0);  // videos play over a paused game too
    Outcome o;
    m->ShowRewardVideo(o.done(), o.fail());
    // A show uses up the loaded video at once, not only when it closes.
    EXPECT_FALSE(m->IsRewardLoaded());
    // The reward has come by 5.1 s but not by 4 s, where
    // RewardedVideoClosedEarlyRunsOnlyTheFailure closes the video.
    tw.RunSeconds(5.1);
    EXPECT_TRUE(m->hasReward);
    EXPECT_EQ(Log::Count("OnRewardVideoRewarded ---> hasReward: True"), 1);
    EXPECT_EQ(o.completed + o.failed, 0);  // only closing decides
    EXPECT_TRUE(CloseAdvert());
    EXPECT_EQ(o.completed, 1);
    EXPECT_EQ(o.failed, 0);
    EXPECT_EQ(Log::Count("OnRewardVideoClosed ---> hasReward: True"), 1);
    EXPECT_EQ(Log::Count("OnRewardVideoClosed ---> Got reward!!!"), 1);
    // Cleared on closing, so the next video cannot start with this one's reward.
    EXPECT_FALSE(m->hasReward);

    tw.RunSeconds(1.6);  // the next video was requested on closing
    EXPECT_EQ(Log::Count(kRewardedLoads), 2);
    EXPECT_TRUE(m->IsRewardLoaded());
    tw.RunSeconds(5);
    EXPECT_EQ(o.completed, 1);
}

TEST_F(AdsManagerTest, RewardedVideoClosedEarlyRunsOnlyTheFailure) {
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    Outcome o;
    m->ShowRewardVideo(o.done(), o.fail());
    // Late enough for the close button, too early for the reward.
    tw.RunSeconds(4);
    EXPECT_TRUE(CloseAdvert());
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.completed, 0);
    EXPECT_EQ(Log::Count("OnRewardVideoClosed ---> hasReward: False"), 1);
    EXPECT_FALSE(Log::Contains("Got reward!!!"));
    tw.RunSeconds(3);  // the cut-off video earns nothing later either
    EXPECT_EQ(o.completed, 0);
    EXPECT_FALSE(m->hasReward);
}

TEST_F(AdsManagerTest, RewardedVideoNotLoadedYetFailsAtOnce) {
    AdsManager* m = Start();
    EXPECT_FALSE(m->IsRewardLoaded());
    Outcome o;
    m->ShowRewardVideo(o.done(), o.fail());
    EXPECT_EQ(o.failed, 1);
    // Longer than the slowest load and a full video together, 1.5 + 5.1 = 6.6 s, so a show that
    // was merely postponed would be noticed.
    tw.RunSeconds(8);
    EXPECT_EQ(o.completed, 0);
    EXPECT_EQ(o.failed, 1);
}

// --- Start-up and scenes ---

TEST_F(AdsManagerTest, InitLineOnlyOncePerRunAcrossSceneLoads) {
    tw.LoadScene("AdsTestPlain");
    Start();
    tw.LoadScene("AdsTestPlaced");  // a scene bringing a manager of its own
    tw.LoadScene("AdsTestPlain");
    tw.LoadScene("AdsTestPlaced");
    tw.RunSeconds(1);
    EXPECT_EQ(Log::Count("ADS INIT ---> DONE!"), 1);
    EXPECT_EQ(LiveManagers(tw.world()), 1);
    // AdsTestPlaced is loaded twice and brings a second manager each time. Both newcomers go and
    // the one from Start stays.
    EXPECT_EQ(Log::Count("Object [Ads] exists. Destroy new one"), 2);
    // A scene change does not request a video again that has already been asked for.
    EXPECT_EQ(Log::Count(kRewardedLoads), 1);
}

TEST_F(AdsManagerTest, BannerLoadedOnHomeIsHiddenAndShownOnRequest) {
    // Has to precede the load: a banner that arrives on Home stays hidden, while one that arrives
    // in another scene appears by itself, as the next test shows.
    engine::SceneManager::SetActive("Home");
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
    // Takes effect within the call, with no step or new load needed.
    m->ShowBanner();  // entering play
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
    m->HideBanner();  // the settings dialog
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
}

TEST_F(AdsManagerTest, BannerLoadedDuringPlayIsOnScreenAcrossSceneLoads) {
    tw.LoadScene("AdsTestPlain");
    Start();
    tw.RunSeconds(1.6);
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
    tw.LoadScene("AdsTestPlain");  // a replay
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
    // The banner is carried over to the new scene, not loaded again.
    EXPECT_EQ(Log::Count(kBannerLoads), 1);
}

// --- Load failures ---

TEST_F(AdsManagerTest, FailedLoadsAreRetriedTwoSecondsLaterUntilTheyLoad) {
    ScopedSetting failing("ads.fail_loads", "true");
    AdsManager* m = Start();
    // The earliest failure at 0.5 s is retried at 2.5 s, so at 2.4 s there is still one request of
    // each kind.
    tw.RunSeconds(2.4);  // failed after 0.5-1.5 s; the retry waits 2 s
    for (const auto& line : {kInterstitialLoads, kBannerLoads, kRewardedLoads}) EXPECT_EQ(Log::Count(line), 1) << line;
    // Now at 3.6 s: the latest first failure, at 1.5 s, was retried at 3.5 s, and a third request
    // cannot come before 2 x 2.5 = 5 s. That makes exactly two.
    tw.RunSeconds(1.2);
    for (const auto& line : {kInterstitialLoads, kBannerLoads, kRewardedLoads}) EXPECT_EQ(Log::Count(line), 2) << line;
    // Now at 10.6 s. Even the slowest rounds of 3.5 s request at 0, 3.5, 7 and 10.5 s, hence at
    // least four.
    tw.RunSeconds(7);
    EXPECT_GE(Log::Count(kInterstitialLoads), 4);  // no limit while failing

    engine::Settings::Shared().Set("ads.fail_loads", "false");
    // A wait that has just begun needs at most 2 + 1.5 = 3.5 s until its advert is loaded.
    tw.RunSeconds(3.6);
    EXPECT_TRUE(m->IsRewardLoaded());
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
    Outcome o;
    m->ShowInterstitial(o.done(), o.fail());
    EXPECT_EQ(o.failed, 0);
    EXPECT_EQ(Log::Count("SHOW INTERSTITIAL ADS"), 1);
    // The number of attempts so far varies with the load times, so it is noted here instead of
    // being written as a constant.
    const int loads = Log::Count(kInterstitialLoads);
    tw.RunSeconds(6);
    EXPECT_EQ(Log::Count(kInterstitialLoads), loads);  // loaded: no more retries
}

TEST_F(AdsManagerTest, RetriesStopOfflineAndTheNextSceneAsksAgain) {
    ScopedSetting failing("ads.fail_loads", "true");
    Start();
    // All first loads have failed by 1.5 s and no retry is due before 2.5 s, so the connection
    // goes while the retries are waiting.
    tw.RunSeconds(1.6);
    tw.SetOffline(true);
    tw.RunSeconds(8);
    EXPECT_EQ(Log::Count(kInterstitialLoads), 1);
    EXPECT_EQ(Log::Count(kBannerLoads), 1);

    tw.SetOffline(false);
    engine::Settings::Shared().Set("ads.fail_loads", "false");
    tw.LoadScene("AdsTestPlain");
    tw.RunSeconds(1.6);
    // The second request comes with the scene load, and 1.6 s is enough for it to succeed.
    EXPECT_EQ(Log::Count(kInterstitialLoads), 2);
    EXPECT_EQ(Log::Count(kBannerLoads), 2);
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
}

// The SDK answers here but has no advert to give. Shows must then fail just as they do before
// loading.
TEST_F(AdsManagerTest, NoFillLeavesNothingToShow) {
    ScopedSetting noFill("ads.no_fill", "true");
    AdsManager* m = Start();
    tw.RunSeconds(1.6);
    EXPECT_TRUE(Log::Contains("load ---> FAILED: No fill"));
    EXPECT_FALSE(m->IsRewardLoaded());
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
    Outcome interstitial, reward;
    m->ShowInterstitial(interstitial.done(), interstitial.fail());
    m->ShowRewardVideo(reward.done(), reward.fail());
    EXPECT_EQ(interstitial.failed, 1);
    EXPECT_EQ(reward.failed, 1);
    tw.RunSeconds(6);
    EXPECT_EQ(interstitial.completed + reward.completed, 0);
}

}  // namespace
}  // namespace marblix
