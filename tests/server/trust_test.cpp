// Who may change a record: only a caller holding the player's token; a social link takes the account
// the graph names; a change sent again (its answer lost) is applied once.
#include <httplib.h>

#include <chrono>
#include <thread>

#include "game/social_graph.hpp"
#include "server/answer_dropping_proxy.hpp"
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

class Trust : public ServiceFixture {};
SERVICE_TEST_BACKENDS(Trust);

TEST_P(Trust, EveryOperationOnAPlayerIsRefusedWithoutItsToken) {
    const auto victim = NewPlayer("victim", "Player1234");
    const auto intruder = NewPlayer("intruder", "Player4321");
    ASSERT_EQ(Post("/CL_BuyItem", SignedChange(victim, {{"itemID", "2"}, {"count", "3"}})).respond(), 1);
    ASSERT_EQ(Post("/CL_SynsCoin", Signed(victim, {{"gold", "500"}})).respond(), 1);
    const auto before = Record(victim);

    const std::string v = std::to_string(victim);
    struct Operation {
        const char* path;
        Form rest;
    };
    const Operation operations[] = {
        {"/CL_GetDataPlayerByUUID", {}},
        {"/CL_PostScore", {{"bestScore", "2147483647"}, {"mode", "0"}}},
        {"/CL_ChangeUserName", {{"userName", "Owned"}}},
        {"/CL_SynsCoin", {{"gold", "0"}}},
        {"/CL_UseItem", {{"itemID", "2"}, {"count", "3"}, {"requestId", "r1"}}},
        {"/CL_BuyItem", {{"itemID", "1"}, {"count", "9"}, {"requestId", "r2"}}},
        {"/CL_PushNotification", {}},
        {"/CL_FaceBookConnect", {{"facebookID", "666"}, {"name", "Owned"}, {"accessToken", "666"}}},
    };
    struct Credential {
        const char* what;
        std::optional<std::string> token;
    };
    const Credential credentials[] = {
        {"no token", std::nullopt},
        {"an empty token", ""},
        {"a made-up token", std::string(64, 'a')},
        {"another player's token", TokenOf(intruder)},
    };
    for (const auto& op : operations) {
        for (const auto& who : credentials) {
            Form form = {{"uuid", v}};
            if (who.token) form.emplace_back("token", *who.token);
            form.insert(form.end(), op.rest.begin(), op.rest.end());
            auto r = Post(op.path, form);
            EXPECT_EQ(r.respond(), 0) << op.path << " with " << who.what;
            EXPECT_EQ(r.body.value("error", ""), "unauthorised") << op.path << " with " << who.what;
            EXPECT_FALSE(r.body.contains("playerData")) << op.path << " with " << who.what;
        }
    }
    EXPECT_EQ(Record(victim), before);
    EXPECT_EQ(Post("/CL_GetRanking", {{"listFriends", "[]"}}).respond(), 1) << "the rankings need no token";
}

TEST_P(Trust, APlayerKeepsItsNewestTokensSoSeveralDevicesWork) {
    // Each identification of the player (another device, a reinstall) issues a token of its own.
    std::vector<std::string> tokens;
    std::int64_t uuid = 0;
    for (int i = 0; i < 9; ++i) {
        auto r =
            Post("/CL_CheckIdentify", {{"id", "shared"}, {"platform", "DEVICE"}, {"name", "P"}, {"deviceModel", "m"}});
        ASSERT_EQ(r.respond(), 1);
        uuid = r.body["playerData"]["uuid"];
        tokens.push_back(r.body["token"]);
    }
    auto works = [&](const std::string& token) {
        return Post("/CL_PushNotification", {{"uuid", std::to_string(uuid)}, {"token", token}}).respond() == 1;
    };
    EXPECT_FALSE(works(tokens[0])) << "the oldest beyond the newest eight is let go";
    for (std::size_t i = 1; i < tokens.size(); ++i) EXPECT_TRUE(works(tokens[i])) << "token " << i;
}

TEST_P(Trust, ASocialLinkTakesTheAccountTheGraphNamesAndNoOther) {
    const auto uuid = NewPlayer("device-s", "Player7000");
    struct Case {
        const char* what;
        Form rest;
        const char* error;
    };
    const Case cases[] = {
        {"a social id that is not the token's",
         {{"facebookID", "1000000101"}, {"name", "Mia"}, {"accessToken", "2000000202"}},
         "social_mismatch"},
        {"an access token the graph refuses",
         {{"facebookID", "1000000101"}, {"name", "Mia"}, {"accessToken", "not a token"}},
         "social_token_refused"},
        {"no access token", {{"facebookID", "1000000101"}, {"name", "Mia"}}, "social_token_refused"},
    };
    for (const auto& c : cases) {
        auto r = Post("/CL_FaceBookConnect", Signed(uuid, c.rest));
        EXPECT_EQ(r.respond(), 0) << c.what;
        EXPECT_EQ(r.body.value("error", ""), c.error) << c.what;
    }
    EXPECT_EQ(Record(uuid)["fbID"], "");
    EXPECT_TRUE(
        Post("/CL_GetRanking", {{"listFriends", R"(["1000000101","2000000202"])"}}).body["fbRankingList"].empty());

    auto linked = Link(uuid, "2000000202", "Zoe");
    ASSERT_EQ(linked.respond(), 1);
    EXPECT_EQ(linked.body["playerData"]["fbID"], "2000000202");
    EXPECT_EQ(linked.body.value("token", "").size(), 64u);
}

TEST_P(Trust, ANewDeviceRestoringALinkedAccountGetsThatPlayersToken) {
    const auto phone = NewPlayer("phone-r", "Player1111");
    ASSERT_EQ(Link(phone, "3000000303", "Ann").respond(), 1);
    ASSERT_EQ(Post("/CL_SynsCoin", Signed(phone, {{"gold", "70"}})).respond(), 1);

    const auto tablet = NewPlayer("tablet-r", "Player2222");
    auto restored =
        Post("/CL_FaceBookConnect",
             Signed(tablet, {{"facebookID", "3000000303"}, {"name", "Ann"}, {"accessToken", "3000000303"}}));
    ASSERT_EQ(restored.respond(), 1);
    ASSERT_EQ(restored.body["playerData"]["uuid"], phone);
    const std::string token = restored.body.value("token", "");
    auto write = Post("/CL_SynsCoin", {{"uuid", std::to_string(phone)}, {"token", token}, {"gold", "71"}});
    EXPECT_EQ(write.respond(), 1) << "the restored player's own token";
    EXPECT_EQ(Record(phone)["gold"], 71);
    EXPECT_EQ(Post("/CL_SynsCoin", Signed(phone, {{"gold", "72"}})).respond(), 1) << "the phone's token still works";
}

TEST_P(Trust, ARequestIdIsAppliedOnceAndAnsweredAlike) {
    const auto uuid = NewPlayer("device-i");
    struct Step {
        const char* path;
        const char* item;
        const char* count;
        const char* requestId;
        int respond;
        int hammers;  // hammerCount afterwards (a new player holds 1)
    };
    const Step steps[] = {
        {"/CL_BuyItem", "1", "2", "buy-a", 1, 3}, {"/CL_BuyItem", "1", "2", "buy-a", 1, 3},
        {"/CL_UseItem", "1", "5", "use-b", 0, 3}, {"/CL_BuyItem", "1", "5", "buy-c", 1, 8},
        {"/CL_UseItem", "1", "5", "use-b", 0, 8},  // refused the first time: refused again, nothing used
        {"/CL_UseItem", "1", "5", "use-d", 1, 3}, {"/CL_UseItem", "1", "5", "use-d", 1, 3},
        {"/CL_BuyItem", "1", "1", "use-d", 1, 3},  // an id counts per player, whatever the operation
    };
    for (const auto& s : steps) {
        auto r = Post(s.path, Signed(uuid, {{"itemID", s.item}, {"count", s.count}, {"requestId", s.requestId}}));
        EXPECT_EQ(r.respond(), s.respond) << s.path << " " << s.requestId;
        EXPECT_EQ(Record(uuid)["hammerCount"], s.hammers) << s.path << " " << s.requestId;
    }
    // Another player may choose the same id.
    const auto other = NewPlayer("device-j");
    EXPECT_EQ(Post("/CL_BuyItem", Signed(other, {{"itemID", "1"}, {"count", "2"}, {"requestId", "buy-a"}})).respond(),
              1);
    EXPECT_EQ(Record(other)["hammerCount"], 3);
    // Without an id an item change is not applied at all.
    auto bare = Post("/CL_BuyItem", Signed(uuid, {{"itemID", "1"}, {"count", "1"}}));
    EXPECT_EQ(bare.respond(), 0);
    EXPECT_EQ(bare.body.value("error", ""), "request_id_required");
    EXPECT_EQ(Record(uuid)["hammerCount"], 3);
}

TEST_P(Trust, AChangeWhoseAnswerWasLostIsAppliedOnceWhenSentAgain) {
    const auto uuid = NewPlayer("device-l");
    AnswerDroppingProxy proxy(port());
    const Form purchase = SignedChange(uuid, {{"itemID", "2"}, {"count", "1"}});
    std::string body;
    for (const auto& [k, v] : purchase)
        body += (body.empty() ? "" : "&") + k + "=" + httplib::detail::encode_query_param(v);

    httplib::Client viaProxy("127.0.0.1", proxy.port());
    proxy.DropAnswers(2);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_FALSE(viaProxy.Post("/CL_BuyItem", body, "application/x-www-form-urlencoded")) << "answer lost";
    EXPECT_EQ(proxy.dropped(), 2);
    auto third = viaProxy.Post("/CL_BuyItem", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(third);
    EXPECT_EQ(nlohmann::json::parse(third->body).value("respond", -1), 1);
    // And once more past the proxy, as after a restart of the game.
    EXPECT_EQ(PostBody("/CL_BuyItem", body).respond(), 1);
    EXPECT_EQ(Record(uuid)["bombCount"], 1) << "four sends, one purchase";
}

TEST_P(Trust, RemembersTheNewestRequestIdsOfAPlayer) {
    const auto uuid = NewPlayer("device-n");
    // An id far in the past is forgotten once a thousand newer ones were applied; a recent one is not.
    for (int i = 0; i <= 1000; ++i)
        ASSERT_EQ(
            Post("/CL_BuyItem", Signed(uuid, {{"itemID", "0"}, {"count", "1"}, {"requestId", "n" + std::to_string(i)}}))
                .respond(),
            1);
    EXPECT_EQ(Record(uuid)["backCount"], 1002);
    Post("/CL_BuyItem", Signed(uuid, {{"itemID", "0"}, {"count", "1"}, {"requestId", "n1000"}}));
    EXPECT_EQ(Record(uuid)["backCount"], 1002) << "a recent id is still known";
    Post("/CL_BuyItem", Signed(uuid, {{"itemID", "0"}, {"count", "1"}, {"requestId", "n0"}}));
    EXPECT_EQ(Record(uuid)["backCount"], 1003) << "the oldest id beyond the thousand kept is forgotten";
}

// A social graph over HTTP: the service asks it and keeps to a time bound when it does not answer.
class GraphOverHttp : public testing::Test {
protected:
    void SetUp() override {
        graph_.Get("/me", [](const httplib::Request& req, httplib::Response& res) {
            const std::string token = req.get_param_value("access_token");
            if (token == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            if (token == "good-token")
                res.set_content(R"({"id":"4000000404"})", "application/json");
            else if (token == "broken")
                res.status = 503;
            else
                res.status = 400;
        });
        port_ = graph_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { graph_.listen_after_bind(); });
        while (!graph_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        graph_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    httplib::Server graph_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(GraphOverHttp, NamesTheTokensAccountRefusesAndTimesOut) {
    auto graph = marblix_service::HttpSocialGraph(url(), 300);
    using Kind = marblix_service::SocialViewer::Kind;
    struct Case {
        const char* token;
        Kind kind;
        const char* id;
    };
    const Case cases[] = {{"good-token", Kind::Known, "4000000404"},
                          {"other", Kind::Refused, ""},
                          {"a&b=c", Kind::Refused, ""},
                          {"broken", Kind::Unreachable, ""},
                          {"slow", Kind::Unreachable, ""}};
    for (const auto& c : cases) {
        auto who = graph->Viewer(c.token);
        EXPECT_EQ(who.kind, c.kind) << c.token;
        EXPECT_EQ(who.id, c.id) << c.token;
    }
    auto nobody = marblix_service::HttpSocialGraph("http://127.0.0.1:1/", 300)->Viewer("good-token");
    EXPECT_EQ(nobody.kind, Kind::Unreachable);
}

}  // namespace
}  // namespace servicetest
