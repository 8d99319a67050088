// The service operations against a scripted service on 127.0.0.1: paths, parameters in order, and
// which action runs for each answer.
#include "service/network_api_manager.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_manager.hpp"
#include "platform/sys/settings.hpp"
#include "service/fake_game_service.hpp"
#include "service/ranking_json.hpp"
#include "service/service_backoff.hpp"
#include "service/service_test_support.hpp"

namespace marblix {
namespace {

using clienttest::FakeGameService;
using clienttest::Reply;
using Params = std::vector<std::pair<std::string, std::string>>;

class NetworkApiManagerTest : public ::testing::Test {
protected:
    // The fake listens on whichever port was free, so the shared setting has to be rewritten
    // before a test sends its first request.
    void SetUp() override { engine::Settings::Shared().Set("service.base_url", service.BaseUrl()); }
    NetworkApiManager& api() { return NetworkApiManager::Place(tw.world()); }
    bool Settle() { return clienttest::Settle(tw); }

    // Declared before the service, so it is destroyed after it: the fake's destructor still runs
    // while the world exists.
    testsupport::TestWorld tw;
    FakeGameService service;
};

TEST_F(NetworkApiManagerTest, EachOperationPostsItsParametersInOrderToItsPath) {
    struct Case {
        const char* path;
        std::function<void(NetworkApiManager&)> call;
        Params params;
    };
    const Case cases[] = {
        {"CL_CheckIdentify",
         [](auto& a) { a.CheckIdentify("dev", "DEVICE", "Player1234", "Desktop", {}, {}); },
         {{"id", "dev"}, {"platform", "DEVICE"}, {"name", "Player1234"}, {"deviceModel", "Desktop"}}},
        {"CL_FaceBookConnect",
         [](auto& a) { a.SyncFacebookID(7, "fb1", "Ann", "tok-1", {}, {}); },
         {{"uuid", "7"}, {"facebookID", "fb1"}, {"name", "Ann"}, {"accessToken", "tok-1"}}},
        {"CL_GetDataPlayerByUUID",
         [](auto& a) { a.GetDataPlayerByUUID(5000000000, {}, {}); },
         {{"uuid", "5000000000"}}},
        {"CL_PostScore",
         [](auto& a) { a.PostScore(7, 800, 1, "", {}); },
         {{"uuid", "7"}, {"bestScore", "800"}, {"mode", "1"}}},
        {"CL_ChangeUserName",
         [](auto& a) { a.ChangeUserName(7, "Ann & Bo", {}); },
         {{"uuid", "7"}, {"userName", "Ann & Bo"}}},
        {"CL_SynsCoin",
         [](auto& a) { a.UpdateCoin(7, 120, "r-0", {}); },
         {{"uuid", "7"}, {"gold", "120"}, {"requestId", "r-0"}}},
        {"CL_UseItem",
         [](auto& a) { a.UseItem(7, PowerItemID::Undo, 2, "r-1", {}); },
         {{"uuid", "7"}, {"itemID", "0"}, {"count", "2"}, {"requestId", "r-1"}}},
        {"CL_BuyItem",
         [](auto& a) { a.BuyItem(7, PowerItemID::TNT, 3, "r-2", {}); },
         {{"uuid", "7"}, {"itemID", "3"}, {"count", "3"}, {"requestId", "r-2"}}},
        {"CL_GetRanking",
         [](auto& a) {
             a.GetRanking({"11", "22"}, {});
         },
         {{"listFriends", R"(["11","22"])"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.call(api());
        ASSERT_TRUE(Settle());
        const auto calls = service.Calls(c.path);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "POST");
        EXPECT_EQ(calls[0].params, c.params);
    }
    EXPECT_EQ(service.Calls("CL_SynsCoin")[0].body, "uuid=7&gold=120&requestId=r-0");
}

TEST_F(NetworkApiManagerTest, PushNotificationNamesTheLivePlayer) {
    // The operation takes no player id; it reads the live record, so the id has to be set there
    // before the call.
    DataManager::Place(tw.world()).playerData->uuid = 31;
    api().PushNotification({});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(service.Count("CL_PushNotification"), 1);
    EXPECT_EQ(service.Calls("CL_PushNotification")[0].params, (Params{{"uuid", "31"}}));
}

TEST_F(NetworkApiManagerTest, ScoreAndNameAreNeverSentForPlayerZero) {
    bool called = false;
    api().PostScore(
        0, 800, 0, "", [&] { called = true; }, [&] { called = true; });
    api().ChangeUserName(0, "Ann", [&] { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Calls().size(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(NetworkApiManagerTest, FriendIdsCannotBreakOutOfTheirStrings) {
    // Pasted in unescaped, the second id would close its string and the array and start a new
    // member. Parsing the text back and comparing the ids shows that quotes, brackets and
    // backslashes stay data.
    const std::vector<std::string> ids{"11", R"(a"],"x":["b)", "back\\slash"};
    const std::string text = NetworkApiManager::FriendsParameter(ids);
    const auto parsed = nlohmann::json::parse(text);
    ASSERT_TRUE(parsed.is_array());
    EXPECT_EQ(parsed.get<std::vector<std::string>>(), ids);
    // No friends still gives a valid empty array, not empty text.
    EXPECT_EQ(NetworkApiManager::FriendsParameter({}), "[]");
}

TEST_F(NetworkApiManagerTest, OnlyResultOneRunsTheSuccessActionAndSettledAlwaysFollows) {
    struct Case {
        Reply reply;
        bool success, failure;
    };
    const Case cases[] = {
        {{200, clienttest::PlayerAnswer(PlayerData("ANDROID", "dev"))}, true, false},
        {{200, R"({"respond":0})"}, false, false},
        {{200, R"({"respond":2})"}, false, false},
        {{200, R"({"respond":1})"}, false, true},  // confirmed, but no record: a failure
        {{200, "garbage"}, false, false},
        {{500, "oops"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        service.Answer("CL_CheckIdentify", c.reply);
        bool success = false, failure = false;
        api().CheckIdentify(
            "dev", "DEVICE", "Player1000", "Desktop", [&](const PlayerData&) { success = true; },
            [&] { failure = true; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(failure, c.failure);

        service.Answer("CL_SynsCoin", c.reply);
        int settled = 0;
        bool coin = false;
        api().UpdateCoin(
            7, 10, "r-9", [&] { coin = true; }, [&] { ++settled; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(coin, c.reply.status == 200 && c.reply.body.starts_with(R"({"respond":1)"));
        EXPECT_EQ(settled, 1);
    }
}

TEST_F(NetworkApiManagerTest, ALinkedAccountIsMergedBeforeTheCallerHearsOfIt) {
    DataManager* data = &DataManager::Place(tw.world());
    tw.Step(1);
    ASSERT_TRUE(Settle());  // start-up is done with the scripted service
    PlayerData linked = *data->playerData;
    linked.uuid = 4242;
    linked.fbID = "fb-7";
    linked.timeLastLogin = "yesterday";
    service.Answer("CL_FaceBookConnect", Reply{200, clienttest::PlayerAnswer(linked)});
    std::int64_t seenUuid = -1;
    api().SyncFacebookID(1, "fb-7", "Ann", "fb-7", [&] { seenUuid = data->playerData->uuid; }, {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(seenUuid, 4242);
    EXPECT_EQ(data->playerData->timeLastLogin, "yesterday");
}

TEST_F(NetworkApiManagerTest, ALinkThatDoesNotHappenEndsTheWaitOnce) {
    struct Case {
        const char* what;
        Reply reply;
    };
    const Case cases[] = {
        {"a social id the network does not confirm", Reply{200, R"({"respond":0,"error":"social_mismatch"})"}},
        {"a graph out of reach", Reply{200, R"({"respond":2,"error":"social_graph_unavailable"})"}},
        {"an answer without a record", Reply{200, R"({"respond":1})"}},
        {"a failed transfer", Reply{500, "oops"}},
    };
    for (const auto& c : cases) {
        service.Answer("CL_FaceBookConnect", c.reply);
        int linked = 0, failed = 0;
        api().SyncFacebookID(
            7, "fb-7", "Ann", "fb-7", [&] { ++linked; }, [&] { ++failed; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(linked, 0) << c.what;
        EXPECT_EQ(failed, 1) << c.what;
    }
}

TEST_F(NetworkApiManagerTest, AskedToSlowDownTheGameSendsNothingUntilTheTimeTheServiceNamed) {
    service.RetryAfter("2");
    service.Answer("CL_PostScore", Reply{429, R"({"respond":2,"error":"rate_limited"})"});
    api().PostScore(7, 800, 0, "", {});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(service.Count("CL_PostScore"), 1);
    EXPECT_TRUE(ServiceBackoff::Waiting());

    service.Answer("CL_PostScore", Reply{});
    bool confirmed = false;
    api().PostScore(7, 900, 0, "", [&] { confirmed = true; });
    clienttest::StepFor(tw, 0.3);
    EXPECT_EQ(service.Count("CL_PostScore"), 1) << "held back while the service asked for a pause";
    ASSERT_TRUE(clienttest::StepUntil(tw, [&] { return confirmed; }));
    EXPECT_EQ(service.Count("CL_PostScore"), 2) << "and sent once the pause is over";
    EXPECT_FALSE(ServiceBackoff::Waiting());
}

TEST_F(NetworkApiManagerTest, RankingsArriveWhole) {
    service.Answer("CL_GetRanking",
                   Reply{200, R"({"respond":1,"arcadeRankingList":[{"uuid":2,"name":"B","bestScore":70},
                                  {"uuid":1,"name":"A","bestScore":90}]})"});
    // The optional tells an action that never ran from one that ran with empty lists.
    std::optional<RankingJSON> got;
    api().GetRanking({}, [&](const RankingJSON& r) { got = r; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(got);
    ASSERT_EQ(got->arcadeRankingList.size(), 2u);
    // The score 70 comes before 90, so sorting on the client would be noticed.
    EXPECT_EQ(got->arcadeRankingList[0].name, "B");  // the service's order, not sorted
    EXPECT_TRUE(got->fbRankingList.empty());
}

}  // namespace
}  // namespace marblix
