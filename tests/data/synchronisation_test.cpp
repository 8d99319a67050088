// Identification at start and reconciliation with a scripted game service on 127.0.0.1, the way
// the game meets them: a start, games played, a restart.
#include <gtest/gtest.h>

#include <regex>

#include "data/daily_best.hpp"
#include "data/data_manager.hpp"
#include "platform/sdk/games_service.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "rules/replay.hpp"
#include "service/fake_game_service.hpp"
#include "service/service_test_support.hpp"
#include "support/recorded_games.hpp"

namespace marblix {
namespace {

using clienttest::FakeGameService;
using clienttest::PlayerAnswer;
using clienttest::Reply;

// Joins a test world to a scripted service. A test usually puts a record in the store, tells the
// service what to answer, calls Start() and then compares the calls received with the record and
// the counters. The service lives as long as the fixture, so its calls add up across restarts
// within one test.
class SynchronisationTest : public ::testing::Test {
protected:
    // Runs once the members are built, when the service has an address to give, and before a test
    // places the DataManager, so the first request already goes to the scripted service.
    void SetUp() override { engine::Settings::Shared().Set("service.base_url", service.BaseUrl()); }

    engine::PreferenceStore& prefs() { return engine::PreferenceStore::Shared(); }
    // Creates the manager on first use and afterwards returns the same one, so it serves for
    // starting as well as for looking.
    DataManager& data() { return DataManager::Place(tw.world()); }
    // Gives false when the traffic does not come to rest, so callers assert it before they look at
    // the results.
    bool Settle() { return clienttest::Settle(tw); }

    // A start of the game: the DataManager comes up and talks to the service until all is answered.
    DataManager& Start() {
        DataManager& d = data();
        tw.Step(1);
        EXPECT_TRUE(Settle());
        return d;
    }
    // The log is emptied as well, so that a message expected after a restart cannot be one from
    // the earlier run.
    void Restart() {
        tw.Restart();
        engine::Log::ClearCaptured();
    }
    // A stored player the service knows as `uuid`, as after an earlier run.
    PlayerData Stored(std::int64_t uuid) {
        PlayerData p("ANDROID", engine::Device::uniqueIdentifier());
        p.uuid = uuid;
        p.userName = "Player1000";
        // Written directly to the store, so it belongs before Start(), where the manager loads it.
        // The returned copy lets a test derive what the service holds, or change it and store it
        // again.
        prefs().SetString("playerData", p.ToJson());
        return p;
    }
    // Scripts the fetch by uuid, the request a start makes when its stored record already has one.
    // The answer holds until another is set.
    void ServiceHas(const PlayerData& p) { service.Answer("CL_GetDataPlayerByUUID", Reply{200, PlayerAnswer(p)}); }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& c : service.Calls()) out.push_back(c.path);
        return out;
    }

    testsupport::TestWorld tw;
    FakeGameService service;
};

// With nothing stored there is no uuid to fetch by, so the start identifies the device instead.
// The record received replaces the local one whole, in memory and in the store.
TEST_F(SynchronisationTest, FirstStartIdentifiesThisDeviceAndStoresTheServicesRecordAsItIs) {
    PlayerData fromService("ANDROID", "dev");
    fromService.uuid = 77;
    fromService.gold = 5;
    fromService.userName = "Player4321";
    fromService.timeLastLogin = "now";
    service.Answer("CL_CheckIdentify", Reply{200, PlayerAnswer(fromService)});

    DataManager& d = Start();
    EXPECT_TRUE(engine::Log::Contains("Authenticating to gamecenter succeeded!"));
    // Comparing the whole list of paths also proves that no other request was sent, which a count
    // of one path would not.
    ASSERT_EQ(Paths(), std::vector<std::string>{"CL_CheckIdentify"});  // no reconciliation in this run
    const auto call = service.Calls("CL_CheckIdentify")[0];
    EXPECT_EQ(call.Param("id"), engine::Device::uniqueIdentifier());
    EXPECT_EQ(call.Param("platform"), "DEVICE");
    EXPECT_TRUE(std::regex_match(call.Param("name"), std::regex("Player[0-9]{4}"))) << call.Param("name");
    EXPECT_EQ(*d.playerData, fromService);
    // The stored text must equal the answer too, or the next start would begin from something
    // else.
    EXPECT_EQ(PlayerData::FromJson(prefs().GetString("playerData")), fromService);
    EXPECT_TRUE(engine::Log::Contains("Received player data from server --> uuid = 77"));
    EXPECT_FALSE(DataManager::IsSynchronized);
}

TEST_F(SynchronisationTest, FirstStartWithoutAnAnswerStillLeavesAStoredRecord) {
    // Two ways to get no player: a reply with status 200 whose body carries none, and an error
    // status. Both must end in the same fresh local record.
    for (Reply reply : {Reply{200, R"({"respond":0})"}, Reply{503, "down"}}) {
        SCOPED_TRACE(reply.body);
        // The previous pass left a stored record behind; without deleting it the second pass would
        // not be a first start.
        prefs().DeleteKey("playerData");
        service.Answer("CL_CheckIdentify", reply);
        DataManager& d = Start();
        ASSERT_TRUE(d.playerData);
        EXPECT_EQ(d.playerData->uuid, 0);
        EXPECT_EQ(d.GetUndoCount(), 1);
        EXPECT_TRUE(PlayerData::FromJson(prefs().GetString("playerData")).has_value());
        Restart();
    }
}

// A stored uuid turns the start into a fetch followed by a reconciliation. The sign-in comes with
// it, and a stored flag remembers that it was asked for, even when it failed.
TEST_F(SynchronisationTest, SecondStartFetchesByUuidReconcilesAndAsksForSignInOnce) {
    const PlayerData mine = Stored(77);
    ServiceHas(mine);
    Start();
    ASSERT_EQ(service.Count("CL_GetDataPlayerByUUID"), 1);
    EXPECT_EQ(service.Calls("CL_GetDataPlayerByUUID")[0].Param("uuid"), "77");
    EXPECT_TRUE(engine::Log::Contains("Received player data from server --> uuid = 77"));
    EXPECT_TRUE(DataManager::IsSynchronized);
    // The flag is in the preference store, so it outlasts the restart below and suppresses the
    // second attempt.
    EXPECT_EQ(prefs().GetInt("AuthenticatePlatform"), 1);
    EXPECT_EQ(service.Count("CL_ChangeUserName"), 0);  // no games-service account: the sign-in fails quietly

    // An account appears on the device later: the sign-in was asked for once already.
    engine::Settings::Shared().Set("games_service.user_id", "G:1");
    engine::Settings::Shared().Set("games_service.user_name", "Gina");
    engine::Settings::Shared().Set("games_service.signed_in", "false");
    Restart();
    Start();
    // Still zero although an account now exists; the stored name stays too.
    EXPECT_EQ(service.Count("CL_ChangeUserName"), 0);
    EXPECT_EQ(data().playerData->userName, "Player1000");
}

// The account is in place before the first reconciliation here, so the single sign-in succeeds.
// Its name replaces the stored one and is sent to the service under the player's uuid.
TEST_F(SynchronisationTest, TheOneSignInOfAnInstallationTakesTheGamesServiceName) {
    engine::Settings::Shared().Set("games_service.user_id", "G:1");
    engine::Settings::Shared().Set("games_service.user_name", "Gina");
    engine::Settings::Shared().Set("games_service.signed_in", "false");
    ServiceHas(Stored(77));
    DataManager& d = Start();
    EXPECT_EQ(d.playerData->userName, "Gina");
    ASSERT_EQ(service.Count("CL_ChangeUserName"), 1);
    EXPECT_EQ(service.Calls("CL_ChangeUserName")[0].params,
              (std::vector<std::pair<std::string, std::string>>{{"uuid", "77"}, {"userName", "Gina"}}));
    engine::Settings::Shared().Set("games_service.signed_in", "true");
}

// The higher best wins on both sides. It is posted only if the device holds it; if the service is
// ahead or equal, the record takes the value and nothing is sent.
TEST_F(SynchronisationTest, BestScoresGoToWhicheverSideIsBehind) {
    struct Case {
        GameMode mode;
        int received, live;
        bool posted;
        int kept;
    };
    // With 500 received and 800 live, 800 is posted and kept. With 900 received the record rises
    // to 900 in silence, and 450 against 450 posts nothing.
    const Case cases[] = {{GameMode::Normal, 500, 800, true, 800},
                          {GameMode::Normal, 900, 800, false, 900},
                          {GameMode::Arcade, 300, 450, true, 450},
                          {GameMode::Arcade, 450, 450, false, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        PlayerData mine = Stored(77), theirs = mine;
        // Returns a reference to the member that belongs to the mode, so the same lines can set
        // and check either best.
        auto best = [&](PlayerData& p) -> std::int32_t& {
            return c.mode == GameMode::Arcade ? p.arcadeBestScore : p.normalBestScore;
        };
        best(mine) = c.live;
        best(theirs) = c.received;
        // Stored() has already saved the record without the best, so it is saved again with it.
        prefs().SetString("playerData", mine.ToJson());
        ServiceHas(theirs);
        // Posts from earlier passes are still in the service's list, so only the difference
        // belongs to this start.
        const int before = service.Count("CL_PostScore");
        DataManager& d = Start();
        EXPECT_EQ(best(*d.playerData), c.kept);
        ASSERT_EQ(service.Count("CL_PostScore") - before, c.posted ? 1 : 0);
        if (c.posted) {
            const auto post = service.Calls("CL_PostScore").back();
            EXPECT_EQ(post.Param("bestScore"), std::to_string(c.live));
            EXPECT_EQ(post.Param("mode"), c.mode == GameMode::Arcade ? "1" : "0");
            EXPECT_TRUE(engine::Log::Contains(c.mode == GameMode::Arcade
                                                  ? "UPDATE BEST SCORE - ARCADE ON SERVER ---> DONE"
                                                  : "UPDATE BEST SCORE - NORMAL ON SERVER ---> DONE"));
        }
        Restart();
    }
}

// Coins and items are reported differently: coins as the resulting balance, items as the amount
// used or bought since the last report. Once confirmed, the reported amount moves from the counter
// into the record.
TEST_F(SynchronisationTest, CountersAreReportedAndFoldedIntoTheRecordOnConfirmation) {
    PlayerData mine = Stored(77), theirs = mine;
    theirs.gold = 100;
    theirs.backCount = 3;
    theirs.bombCount = 4;  // its counter is 0, so the service's count is taken
    mine.backCount = 3;
    mine.hammerCount = 1;
    prefs().SetString("playerData", mine.ToJson());
    prefs().SetInt("usedGold", -20);   // twenty coins collected offline
    prefs().SetInt("usedBack", 2);     // two undos used
    prefs().SetInt("usedHammer", -3);  // three hammers bought, unconfirmed
    ServiceHas(theirs);

    DataManager& d = Start();
    // The service's 100 minus a counter of -20 gives 120, the balance that is sent.
    EXPECT_EQ(service.Calls("CL_SynsCoin").at(0).Param("gold"), "120");
    // A positive counter becomes one use request for item 0, a negative one a purchase request for
    // item 1 with the sign removed. The counters at zero send nothing.
    const auto use = service.Calls("CL_UseItem");
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0].Param("itemID"), "0");
    EXPECT_EQ(use[0].Param("count"), "2");
    const auto buy = service.Calls("CL_BuyItem");
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_EQ(buy[0].Param("itemID"), "1");
    EXPECT_EQ(buy[0].Param("count"), "3");

    // The record absorbs the counters: 100 + 20 = 120 coins, 3 - 2 = 1 undo and 1 + 3 = 4 hammers.
    EXPECT_EQ(d.playerData->gold, 120);
    EXPECT_EQ(d.playerData->backCount, 1);
    EXPECT_EQ(d.playerData->hammerCount, 4);
    EXPECT_EQ(d.playerData->bombCount, 4);
    for (const char* key : {"usedGold", "usedBack", "usedHammer", "usedBomb", "usedColoredBomb"})
        EXPECT_EQ(prefs().GetInt(key), 0) << key;
    EXPECT_EQ(d.GetCoin(), 120);  // what the player sees did not move
    EXPECT_TRUE(engine::Log::Contains("Update used coin ---> -20"));
    EXPECT_TRUE(engine::Log::Contains("Update back count ---> 2"));
    EXPECT_TRUE(engine::Log::Contains("Update hammer count ---> -3"));
    EXPECT_EQ(PlayerData::FromJson(prefs().GetString("playerData")), *d.playerData);
}

// The better best waits in the saved record and the coins wait in their counter. The next start
// finds both ahead of the service and sends them.
TEST_F(SynchronisationTest, AnOfflineBestIsKeptAndPostedWhenTheServiceIsBack) {
    ServiceHas(Stored(77));
    tw.SetOffline(true);
    DataManager& d = Start();
    d.UpdatePlayerDataOnServer(GameMode::Normal, 640);
    d.localData.usedGold(-15);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Calls().size(), 0u);  // nothing leaves the device offline
    EXPECT_EQ(d.playerData->normalBestScore, 640);
    // The record still says 0 and the counter -15, which makes 15.
    EXPECT_EQ(d.GetCoin(), 15);

    // Set before the restart, so the coming start-up can reach the service.
    tw.SetOffline(false);
    Restart();
    DataManager& again = Start();
    ASSERT_EQ(service.Count("CL_PostScore"), 1);
    EXPECT_EQ(service.Calls("CL_PostScore")[0].Param("bestScore"), "640");
    EXPECT_EQ(service.Calls("CL_SynsCoin").at(0).Param("gold"), "15");
    EXPECT_EQ(again.playerData->normalBestScore, 640);
    EXPECT_EQ(again.GetCoin(), 15);
    // The 15 coins have moved into the record; a counter left at -15 would show 30.
    EXPECT_EQ(again.localData.usedGold(), 0);
}

TEST_F(SynchronisationTest, AnOfflineDailyBestWaitsAndIsSentOnceTheServiceAnswers) {
    const testing_support::RecordedGame game = testing_support::PlayDailyGame(20457);
    ASSERT_GT(game.score, 0);
    const struct {
        const char* name;
        Reply answer;
        int postsAfterTwoStarts;  // a lost answer is sent again; an answer, taken or refused, is final
    } cases[] = {{"taken", Reply{200, R"({"respond":1})"}, 1},
                 {"refused", Reply{200, R"({"respond":0})"}, 1},
                 {"service down", Reply{503, "down"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = service.Count("CL_PostScore");
        prefs().DeleteKey(kDailySentKey);
        ServiceHas(Stored(77));
        service.Answer("CL_PostScore", c.answer);
        prefs().SetString(BestReplayKey(GameMode::Normal, true), game.replay);

        tw.SetOffline(true);
        Start().PostDailyBest();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(service.Count("CL_PostScore"), before);  // it waits in the store

        tw.SetOffline(false);
        Restart();
        Start();  // the reconciliation sends it
        ASSERT_TRUE(Settle());
        ASSERT_EQ(service.Count("CL_PostScore"), before + 1);
        const auto post = service.Calls("CL_PostScore").back();
        EXPECT_EQ(post.Param("mode"), "2");
        EXPECT_EQ(post.Param("bestScore"), std::to_string(game.score));
        EXPECT_EQ(post.Param("replay"), game.replay);

        Restart();
        Start();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(service.Count("CL_PostScore"), before + c.postsAfterTwoStarts);
        Restart();
    }
}

// A game's end is reported with its mode and score, and a request goes out only for a better best
// or for a counter that is not zero.
TEST_F(SynchronisationTest, AfterAGamePostsABetterBestAndPushesOnlyWhatChanged) {
    ServiceHas(Stored(77));
    DataManager& d = Start();
    const int before = static_cast<int>(service.Calls().size());
    // A score of 0 does not beat the stored best of 0, and all counters are at zero, so the number
    // of calls must not change.
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);  // leaving a game for Home, nothing used
    ASSERT_TRUE(Settle());
    EXPECT_EQ(static_cast<int>(service.Calls().size()), before);

    // A used item and a new arcade best end up in one report, as two separate requests.
    d.localData.usedBomb(1);
    d.UpdatePlayerDataOnServer(GameMode::Arcade, 300);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Count("CL_PostScore"), 1);
    EXPECT_EQ(service.Calls("CL_PostScore")[0].Param("mode"), "1");
    EXPECT_EQ(service.Count("CL_UseItem"), 1);
    EXPECT_EQ(d.playerData->arcadeBestScore, 300);
    d.UpdatePlayerDataOnServer(GameMode::Arcade, 300);  // the same best again: the service has it
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Count("CL_PostScore"), 1);
}

// Once a run is reconciled, a further record from the service may only change who the player is.
// Its balances and scores would undo what has been played since.
TEST_F(SynchronisationTest, ASecondReconciliationTakesOnlyTheIdentity) {
    ServiceHas(Stored(77));
    DataManager& d = Start();
    // A copy, taken before the second reconciliation changes the live record.
    const PlayerData live = *d.playerData;
    const int before = static_cast<int>(service.Calls().size());
    PlayerData linked;
    linked.uuid = 78;
    linked.gold = 9999;
    linked.normalBestScore = 5;
    linked.timeLastLogin = "t1";
    linked.timeFirstLoginNewDate = "t2";
    d.SyncPlayerData(linked);
    ASSERT_TRUE(Settle());
    // Built from the live copy plus the three members that may change, so the 9999 coins or the
    // best of 5 slipping through would fail the comparison.
    PlayerData expected = live;
    expected.uuid = 78;
    expected.timeLastLogin = "t1";
    expected.timeFirstLoginNewDate = "t2";
    EXPECT_EQ(*d.playerData, expected);
    EXPECT_EQ(static_cast<int>(service.Calls().size()), before);
}

// A confirmation must take off only the amount that was sent, not whatever the counter holds by
// then. Undos: record 5, counter 2, sent 2; the counter grows to 3 while waiting. The answer makes
// the record 3 and the counter 1, and that 1 is sent next, giving 2 and 0.
TEST_F(SynchronisationTest, AGameEndingWhileTheStartUpPushWaitsAppliesNothingTwice) {
    PlayerData mine = Stored(77);
    mine.backCount = 5;
    mine.gold = 100;
    prefs().SetString("playerData", mine.ToJson());
    ServiceHas(mine);
    prefs().SetInt("usedBack", 2);
    prefs().SetInt("usedGold", 30);
    // Held before the manager exists, so the start-up's own pushes are the ones that get stuck.
    service.Hold("CL_UseItem");
    service.Hold("CL_SynsCoin");

    // Start() would wait for all answers, which cannot come while two are held, so the test steps
    // only until both requests are waiting.
    DataManager& d = data();
    ASSERT_TRUE(clienttest::StepUntil(
        tw, [&] { return service.Waiting("CL_UseItem") == 1 && service.Waiting("CL_SynsCoin") == 1; }));
    // Meanwhile a game ends: one more undo used, ten more coins spent.
    d.localData.usedBack(d.localData.usedBack() + 1);
    d.localData.usedGold(d.localData.usedGold() + 10);
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);
    // A fixed stretch of time, because waiting for quiet would not end here either.
    clienttest::StepFor(tw, 0.2);
    EXPECT_EQ(service.Count("CL_UseItem"), 1);  // the first delta is still on its way: not sent again
    EXPECT_EQ(service.Count("CL_SynsCoin"), 1);
    // 5 - 3 = 2 undos and 100 - 40 = 60 coins: the player sees the spending at once, confirmed or
    // not.
    EXPECT_EQ(d.GetUndoCount(), 2);
    EXPECT_EQ(d.GetCoin(), 60);

    service.Release("CL_UseItem");
    service.Release("CL_SynsCoin");
    ASSERT_TRUE(Settle());
    const auto use = service.Calls("CL_UseItem");
    ASSERT_EQ(use.size(), 2u);
    EXPECT_EQ(use[0].Param("count"), "2");
    EXPECT_EQ(use[1].Param("count"), "1");  // only what was left
    const auto coin = service.Calls("CL_SynsCoin");
    ASSERT_EQ(coin.size(), 2u);
    // The first balance is 100 - 30 = 70. Once it is confirmed the record is 70 with 10 left in
    // the counter, so the second is 60.
    EXPECT_EQ(coin[0].Param("gold"), "70");
    EXPECT_EQ(coin[1].Param("gold"), "60");
    EXPECT_EQ(d.playerData->backCount, 2);
    EXPECT_EQ(d.playerData->gold, 60);
    EXPECT_EQ(d.localData.usedBack(), 0);
    EXPECT_EQ(d.localData.usedGold(), 0);
    EXPECT_EQ(d.GetUndoCount(), 2);
    EXPECT_EQ(d.GetCoin(), 60);
}

// A purchase shares the in-flight rule with the counters: the game's end sees a counter of -1 but
// must leave it alone, because the request for it is already out.
TEST_F(SynchronisationTest, AShopPurchaseOnItsWayIsNotReportedAgainByAGameEnd) {
    ServiceHas(Stored(77));
    DataManager& d = Start();
    service.Hold("CL_BuyItem");
    // The counter is lowered before the report, so the hammer can be used at once and the
    // confirmation has something to fold in.
    d.localData.usedHammer(-1);  // the shop has put the hammer in stock
    // Captured by reference, so it has to outlive the reply; settling below ensures that the
    // callback has run by then.
    bool confirmed = false;
    d.ReportPurchase(PowerItemID::Hammer, 1, [&] { confirmed = true; });
    ASSERT_TRUE(clienttest::StepUntil(tw, [&] { return service.Waiting("CL_BuyItem") == 1; }));
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);
    clienttest::StepFor(tw, 0.2);
    EXPECT_EQ(service.Count("CL_BuyItem"), 1);
    service.Release("CL_BuyItem");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(service.Count("CL_BuyItem"), 1);  // nothing left to report once it was confirmed
    // The fresh record's one hammer plus the one bought; the counter returns to 0 in the same
    // confirmation.
    EXPECT_EQ(d.playerData->hammerCount, 2);
    EXPECT_EQ(d.localData.usedHammer(), 0);
}

// Until a run is reconciled, counters are not pushed, because the balance to send depends on the
// service's own count. A game's end then retries the fetch, but not soon after the last try.
TEST_F(SynchronisationTest, AServiceThatWasDownAtStartIsAskedAgainAfterAGame) {
    PlayerData mine = Stored(77), theirs = mine;
    theirs.gold = 40;
    service.Answer("CL_GetDataPlayerByUUID", Reply{503, "down"});
    DataManager& d = Start();
    EXPECT_FALSE(DataManager::IsSynchronized);
    d.localData.usedGold(-10);

    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);  // too soon after the start-up's request
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Count("CL_GetDataPlayerByUUID"), 1);
    // The ten coins stay in their counter, since there is no service record yet to add them to.
    EXPECT_EQ(service.Count("CL_SynsCoin"), 0);

    ServiceHas(theirs);  // the service is back
    // Long enough to get past the pause between two fetches; the next game's end may ask again.
    tw.RunSeconds(61);
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Count("CL_GetDataPlayerByUUID"), 2);
    EXPECT_TRUE(DataManager::IsSynchronized);
    ASSERT_EQ(service.Count("CL_SynsCoin"), 1);
    // The newly fetched 40 plus the 10 gained while the service was down.
    EXPECT_EQ(service.Calls("CL_SynsCoin")[0].Param("gold"), "50");
    EXPECT_EQ(d.GetCoin(), 50);
    EXPECT_EQ(d.localData.usedGold(), 0);
}

// A counter is cleared by a confirmation and not by sending, so an error reply costs nothing: the
// same amount goes out with the next report.
TEST_F(SynchronisationTest, ARefusedPushWaitsInItsCounterAndGoesWithTheNext) {
    ServiceHas(Stored(77));
    DataManager& d = Start();
    d.localData.usedHammer(1);
    service.Answer("CL_UseItem", Reply{500, "busy"});
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(d.localData.usedHammer(), 1);  // refused: it waits in its counter
    // A default reply is enough to count as a confirmation here.
    service.Answer("CL_UseItem", Reply{});
    d.UpdatePlayerDataOnServer(GameMode::Normal, 0);
    ASSERT_TRUE(Settle());
    // The refused request is counted too, so two means one retry and no more.
    EXPECT_EQ(service.Count("CL_UseItem"), 2);
    EXPECT_EQ(d.localData.usedHammer(), 0);
    // The fresh record's one hammer minus the one used, taken off once although it was sent twice.
    EXPECT_EQ(d.playerData->hammerCount, 0);
}

}  // namespace
}  // namespace marblix
