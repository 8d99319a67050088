// The game's client against the reference game service (marblix-service's routes in this process):
// every operation, and a whole run of starts with an offline stretch between them.
#include <gtest/gtest.h>

#include "data/data_manager.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/settings.hpp"
#include "rules/replay.hpp"
#include "server/service_fixture.hpp"
#include "service/network_api_manager.hpp"
#include "service/ranking_json.hpp"
#include "service/replay_json.hpp"
#include "service/service_test_support.hpp"

namespace marblix {
namespace {

class AgainstReferenceService : public servicetest::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        if (IsSkipped()) return;
        engine::Settings::Shared().Set("service.base_url", "http://127.0.0.1:" + std::to_string(port()) + "/");
    }
    void TearDown() override {
        clienttest::LetGoOfTheService();
        ServiceFixture::TearDown();
    }
    bool Settle() { return clienttest::Settle(tw); }
    NetworkApiManager& api() { return NetworkApiManager::Place(tw.world()); }
    DataManager& StartGame() {
        DataManager& d = DataManager::Place(tw.world());
        tw.Step(1);
        EXPECT_TRUE(Settle());
        return d;
    }

    testsupport::TestWorld tw;
};

TEST_P(AgainstReferenceService, EveryOperationIsConfirmed) {
    std::optional<PlayerData> me;
    api().CheckIdentify("dev-r1", "DEVICE", "Player1111", "Test", [&](const PlayerData& p) { me = p; }, {});
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(me);
    ASSERT_NE(me->uuid, 0);
    ASSERT_TRUE(me->token) << "identifying answers the player's token";
    const std::int64_t uuid = me->uuid;
    KeepToken(uuid, *me->token);

    std::optional<PlayerData> fetched;
    api().GetDataPlayerByUUID(uuid, [&](const PlayerData& p) { fetched = p; }, {});
    int confirmed = 0;
    auto count = [&] { ++confirmed; };
    const auto& normal = servicetest::NormalGames().back();
    const auto& arcade = servicetest::ArcadeGames().front();
    api().PostScore(uuid, normal.score, 0, normal.replay, count);
    api().PostScore(uuid, arcade.score, 1, arcade.replay, count);
    api().UpdateCoin(uuid, 250, "", count);
    api().UseItem(uuid, PowerItemID::Undo, 1, "use-1", count);
    api().BuyItem(uuid, PowerItemID::Bomb, 2, "buy-1", count);
    api().ChangeUserName(uuid, "Ann & Bo", count);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->uuid, uuid);
    EXPECT_EQ(confirmed, 6);

    DataManager::Place(tw.world());  // the game's live record, which the link numbers
    api().SyncFacebookID(uuid, "fb-1", "Ann", "fb-1", count, {});
    ASSERT_TRUE(Settle());
    api().PushNotification(count);  // for the live record, which the link has just numbered
    ASSERT_TRUE(Settle());
    EXPECT_EQ(confirmed, 8);
    std::optional<RankingJSON> ranking;
    api().GetRanking({"fb-1"}, [&](const RankingJSON& r) { ranking = r; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ranking);
    ASSERT_FALSE(ranking->normalRankingList.empty());
    EXPECT_EQ(ranking->normalRankingList[0].uuid, uuid);
    EXPECT_EQ(ranking->normalRankingList[0].bestScore, normal.score);
    ASSERT_FALSE(ranking->fbRankingList.empty());
    EXPECT_EQ(ranking->fbRankingList[0].fbID, "fb-1");

    // The replay behind the ranking row, to watch; a mode the player has none of says so.
    std::optional<ReplayJSON> watched;
    bool none = false;
    api().GetReplay(uuid, 0, 0, [&](const ReplayJSON& r) { watched = r; }, {});
    api().GetReplay(uuid, 2, 0, {}, [&] { none = true; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->replay, normal.replay);
    EXPECT_TRUE(none) << "no daily board played today";

    const auto record = Record(uuid);
    EXPECT_EQ(record["gold"], 250);
    EXPECT_EQ(record["normalBestScore"], normal.score);
    EXPECT_EQ(record["arcadeBestScore"], arcade.score);
    EXPECT_EQ(record["backCount"], me->backCount - 1);
    EXPECT_EQ(record["bombCount"], me->bombCount + 2);
}

TEST_P(AgainstReferenceService, AnOfflineStretchReconcilesExactlyOnceWhenTheServiceIsBack) {
    DataManager* d = &StartGame();  // first start: identified, the service's record kept
    const std::int64_t uuid = d->playerData->uuid;
    ASSERT_NE(uuid, 0);
    ASSERT_TRUE(d->playerData->token);
    KeepToken(uuid, *d->playerData->token);
    const nlohmann::json fresh = Record(uuid);

    // Offline: a game collects 40 coins, uses the hammer and sets a best, whose replay waits in the
    // store; its end reaches nobody.
    tw.SetOffline(true);
    const auto& best = servicetest::NormalGames().back();
    d->localData.usedGold(d->localData.usedGold() - 40);
    d->localData.usedHammer(d->localData.usedHammer() + 1);
    engine::PreferenceStore::Shared().SetString(BestReplayKey(GameMode::Normal), best.replay);
    d->UpdatePlayerDataOnServer(GameMode::Normal, best.score);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Record(uuid), fresh);

    // The next start is online again.
    tw.SetOffline(false);
    tw.Restart();
    d = &StartGame();
    auto record = Record(uuid);
    EXPECT_EQ(record["gold"], fresh["gold"].get<int>() + 40);
    EXPECT_EQ(record["hammerCount"], fresh["hammerCount"].get<int>() - 1);
    EXPECT_EQ(record["normalBestScore"], best.score);
    EXPECT_EQ(d->GetCoin(), record["gold"].get<int>());
    EXPECT_EQ(d->GetHammerCount(), record["hammerCount"].get<int>());
    EXPECT_EQ(d->playerData->normalBestScore, best.score);
    for (const char* key : {"usedGold", "usedHammer"}) EXPECT_EQ(engine::PreferenceStore::Shared().GetInt(key), 0);

    // And the one after that changes nothing: every change went over once.
    tw.Restart();
    d = &StartGame();
    EXPECT_EQ(Record(uuid)["gold"], record["gold"]);
    EXPECT_EQ(Record(uuid)["hammerCount"], record["hammerCount"]);
    EXPECT_EQ(d->GetCoin(), record["gold"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Storage, AgainstReferenceService,
                         ::testing::Values(servicetest::Backend::SQLite, servicetest::Backend::PostgreSQL),
                         servicetest::BackendName);

}  // namespace
}  // namespace marblix
