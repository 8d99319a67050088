// Every operation of the service, on SQLite and on PostgreSQL.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

// Calls the operations over HTTP, one test for each or for a closely related pair, and checks the
// answer code together with the stored effect. A test usually makes a player with NewPlayer, posts
// the operation as a form and reads the result back through Record, so a write is confirmed by a
// separate request. Respond 1 means done and 0 means that the player is unknown or the change is
// not possible. Each test has a storage of its own, so the players of one never appear in another.
class Operations : public ServiceFixture {};
SERVICE_TEST_BACKENDS(Operations);

TEST_P(Operations, FirstStartMakesAFreshPlayerAndTheSameDeviceFindsItAgain) {
    auto first = Post("/CL_CheckIdentify",
                      {{"id", "device-1"}, {"platform", "DEVICE"}, {"name", "Player4821"}, {"deviceModel", "Pixel 7"}});
    ASSERT_EQ(first.respond(), 1);
    const auto& p = first.body["playerData"];
    EXPECT_GT(p["uuid"].get<std::int64_t>(), 0);
    EXPECT_FALSE(p.contains("deviceID")) << "the device id identifies: no answer shows it";
    const std::string token = first.body.value("token", "");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(p["userName"], "Player4821");
    EXPECT_EQ(p["gold"], 0);
    EXPECT_EQ(p["backCount"], 1);
    EXPECT_EQ(p["hammerCount"], 1);
    EXPECT_EQ(p["bombCount"], 0);
    EXPECT_EQ(p["colorBombCount"], 0);
    EXPECT_EQ(p["normalBestScore"], 0);
    EXPECT_EQ(p["arcadeBestScore"], 0);
    EXPECT_FALSE(p["timeLastLogin"].get<std::string>().empty());

    auto again = Post("/CL_CheckIdentify",
                      {{"id", "device-1"}, {"platform", "DEVICE"}, {"name", "Player0000"}, {"deviceModel", "Pixel 7"}});
    ASSERT_EQ(again.respond(), 1);
    EXPECT_EQ(again.body["playerData"]["uuid"], p["uuid"]);
    EXPECT_EQ(again.body["playerData"]["userName"], "Player4821");
    EXPECT_NE(again.body.value("token", ""), token) << "a fresh secret each time; the first one still works";
    for (const std::string& t : {token, again.body.value("token", "")})
        EXPECT_EQ(Post("/CL_GetDataPlayerByUUID", {{"uuid", p["uuid"].dump()}, {"token", t}}).respond(), 1);

    auto other = Post("/CL_CheckIdentify",
                      {{"id", "device-1"}, {"platform", "IOS"}, {"name", "Ann"}, {"deviceModel", "iPhone"}});
    ASSERT_EQ(other.respond(), 1);
    EXPECT_NE(other.body["playerData"]["uuid"], p["uuid"]) << "an id counts per platform";
    EXPECT_EQ(other.body["playerData"]["iosID"], "device-1");
}

TEST_P(Operations, GetDataPlayerByUuidAnswersTheRecordOrRefusesAnUnknownPlayer) {
    const auto uuid = NewPlayer("device-2", "Player2222");
    auto rec = Record(uuid);
    // Record gives a null value when the service refuses, so this stops the test before its
    // members are read.
    ASSERT_TRUE(rec.is_object());
    EXPECT_EQ(rec["uuid"], uuid);
    EXPECT_EQ(rec["userName"], "Player2222");
    // Only one player exists in this storage, so the next number belongs to nobody.
    EXPECT_EQ(Post("/CL_GetDataPlayerByUUID", {{"uuid", std::to_string(uuid + 1)}}).respond(), 0);
}

TEST_P(Operations, PostScoreKeepsTheBestOfEachMode) {
    const auto uuid = NewPlayer("device-3");
    const auto& normal = NormalGames();
    const auto& arcade = ArcadeGames();
    struct Case {
        const marblix::testing_support::RecordedGame& game;
        int mode;
        int normal, arcade;
    };
    const Case cases[] = {{normal[3], 0, normal[3].score, 0},
                          {normal[1], 0, normal[3].score, 0},
                          {arcade[2], 1, normal[3].score, arcade[2].score},
                          {normal[5], 0, normal[5].score, arcade[2].score},
                          {arcade[0], 1, normal[5].score, arcade[2].score}};
    for (const auto& c : cases) {
        EXPECT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(c.game, c.mode))).respond(), 1);
        auto rec = Record(uuid);
        EXPECT_EQ(rec["normalBestScore"], c.normal) << "after " << c.game.score << " in mode " << c.mode;
        EXPECT_EQ(rec["arcadeBestScore"], c.arcade) << "after " << c.game.score << " in mode " << c.mode;
    }
    EXPECT_EQ(Post("/CL_PostScore", {{"uuid", "12345"}, {"bestScore", "1"}, {"mode", "0"}}).respond(), 0);
}

TEST_P(Operations, ChangeUserNameRenamesThePlayer) {
    const auto uuid = NewPlayer("device-4");
    EXPECT_EQ(Post("/CL_ChangeUserName", Signed(uuid, {{"userName", "Zoë Ångström"}})).respond(), 1);
    EXPECT_EQ(Record(uuid)["userName"], "Zoë Ångström");
    EXPECT_EQ(Post("/CL_ChangeUserName", {{"uuid", "777"}, {"userName", "Nobody"}}).respond(), 0);
}

TEST_P(Operations, SynsCoinSetsTheBalance) {
    const auto uuid = NewPlayer("device-5");
    const auto u = std::to_string(uuid);
    EXPECT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", "120"}})).respond(), 1);
    EXPECT_EQ(Record(uuid)["gold"], 120);
    EXPECT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", "45"}})).respond(), 1);
    EXPECT_EQ(Record(uuid)["gold"], 45);
    EXPECT_EQ(Post("/CL_SynsCoin", {{"uuid", "0"}, {"gold", "45"}}).respond(), 0);
}

TEST_P(Operations, UseAndBuyItemChangeEachItemsCountAndNeverBelowZero) {
    const auto uuid = NewPlayer("device-6");
    const auto u = std::to_string(uuid);
    struct Case {
        const char* path;
        const char* item;
        const char* count;
        int respond;
        const char* member;
        int after;
    };
    const Case cases[] = {
        {"/CL_BuyItem", "0", "3", 1, "backCount", 4},
        {"/CL_UseItem", "0", "2", 1, "backCount", 2},
        {"/CL_UseItem", "0", "3", 0, "backCount", 2},
        {"/CL_UseItem", "1", "1", 1, "hammerCount", 0},
        {"/CL_UseItem", "1", "1", 0, "hammerCount", 0},
        {"/CL_BuyItem", "2", "2", 1, "bombCount", 2},
        {"/CL_UseItem", "2", "3", 0, "bombCount", 2},
        {"/CL_BuyItem", "3", "7", 1, "colorBombCount", 7},
        {"/CL_UseItem", "3", "7", 1, "colorBombCount", 0},
        {"/CL_UseItem", "3", "1", 0, "colorBombCount", 0},
        {"/CL_BuyItem", "3", "2147483647", 1, "colorBombCount", 2147483647},
        {"/CL_BuyItem", "3", "1", 0, "colorBombCount", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Post(c.path, SignedChange(uuid, {{"itemID", c.item}, {"count", c.count}})).respond(), c.respond)
            << c.path << " item " << c.item << " count " << c.count;
        EXPECT_EQ(Record(uuid)[c.member], c.after) << c.path << " item " << c.item << " count " << c.count;
    }
    auto rec = Record(uuid);
    EXPECT_EQ(rec["backCount"], 2);
    EXPECT_EQ(rec["bombCount"], 2);
    EXPECT_EQ(Post("/CL_UseItem", {{"uuid", "99"}, {"itemID", "0"}, {"count", "1"}}).respond(), 0);
}

TEST_P(Operations, FaceBookConnectLinksTheCallerAndTakesTheSocialNameOverAGeneratedOne) {
    const auto uuid = NewPlayer("device-7", "Player7777");
    auto r = Link(uuid, "10001", "Ann Lee");
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(r.body["playerData"]["uuid"], uuid);
    EXPECT_EQ(r.body["playerData"]["fbID"], "10001");
    EXPECT_EQ(r.body["playerData"]["userName"], "Ann Lee");

    Post("/CL_ChangeUserName", Signed(uuid, {{"userName", "Annie"}}));
    r = Link(uuid, "10001", "Ann Lee");
    EXPECT_EQ(r.body["playerData"]["userName"], "Annie") << "a chosen name stays";
    EXPECT_EQ(Post("/CL_FaceBookConnect", {{"uuid", "5"}, {"facebookID", "10002"}, {"name", "X"}}).respond(), 0);
}

TEST_P(Operations, GetRankingAnswersThreeLists) {
    const auto a = NewPlayer("device-8", "Ann");
    const auto b = NewPlayer("device-9", "Bob");
    Post("/CL_PostScore", Signed(a, PostedGame(NormalGames()[2], 0)));
    Post("/CL_PostScore", Signed(b, PostedGame(ArcadeGames()[4], 1)));
    Link(a, "fb-a", "Ann");
    auto r = Post("/CL_GetRanking", {{"listFriends", R"(["fb-a","fb-unknown"])"}});
    ASSERT_EQ(r.respond(), 1);
    ASSERT_EQ(r.body["normalRankingList"].size(), 1u);
    EXPECT_EQ(r.body["normalRankingList"][0]["uuid"], a);
    EXPECT_EQ(r.body["normalRankingList"][0]["name"], "Ann");
    EXPECT_EQ(r.body["normalRankingList"][0]["bestScore"], NormalGames()[2].score);
    EXPECT_EQ(r.body["normalRankingList"][0]["fbID"], "fb-a");
    ASSERT_EQ(r.body["arcadeRankingList"].size(), 1u);
    EXPECT_EQ(r.body["arcadeRankingList"][0]["uuid"], b);
    ASSERT_EQ(r.body["fbRankingList"].size(), 1u);
    EXPECT_EQ(r.body["fbRankingList"][0]["uuid"], a);

    auto none = Post("/CL_GetRanking", {{"listFriends", "[]"}});
    ASSERT_EQ(none.respond(), 1);
    EXPECT_TRUE(none.body["fbRankingList"].empty());
}

TEST_P(Operations, PushNotificationIsAnsweredForAKnownPlayer) {
    const auto uuid = NewPlayer("device-10");
    EXPECT_EQ(Post("/CL_PushNotification", Signed(uuid)).respond(), 1);
    EXPECT_EQ(Post("/CL_PushNotification", {{"uuid", "1"}}).respond(), 0);
}

TEST_P(Operations, ARestartKeepsEveryPlayerAndValue) {
    const auto uuid = NewPlayer("device-11", "Player1111");
    const auto u = std::to_string(uuid);
    Post("/CL_SynsCoin", Signed(uuid, {{"gold", "321"}}));
    Post("/CL_BuyItem", SignedChange(uuid, {{"itemID", "2"}, {"count", "4"}}));
    ASSERT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(ArcadeGames()[1], 1))).respond(), 1);
    Link(uuid, "fb-11", "Kim");
    auto before = Record(uuid);

    Restart();

    auto after = Record(uuid);
    for (const char* member : {"gold", "bombCount", "arcadeBestScore", "fbID", "userName", "backCount"})
        EXPECT_EQ(after[member], before[member]) << member;
    auto again = Post("/CL_CheckIdentify",
                      {{"id", "device-11"}, {"platform", "DEVICE"}, {"name", "Player9"}, {"deviceModel", "Test"}});
    EXPECT_EQ(again.body["playerData"]["uuid"], uuid);
    EXPECT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", "1"}})).respond(), 1) << "tokens outlive a restart";
}

}  // namespace
}  // namespace servicetest
