// Linking a social account: the first device links it; a second device adopts that player.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

class SocialLink : public ServiceFixture {};
SERVICE_TEST_BACKENDS(SocialLink);

TEST_P(SocialLink, ASecondDeviceAdoptsThePlayerAlreadyLinkedAndKeepsIt) {
    const auto phone = NewPlayer("phone", "Player1001");
    const auto p = std::to_string(phone);
    Post("/CL_SynsCoin", Signed(phone, {{"gold", "900"}}));
    Post("/CL_PostScore", Signed(phone, PostedGame(NormalGames()[4], 0)));
    ASSERT_EQ(Link(phone, "555", "Mia").respond(), 1);

    const auto tablet = NewPlayer("tablet", "Player2002");
    const auto t = std::to_string(tablet);
    Post("/CL_SynsCoin", Signed(tablet, {{"gold", "30"}}));
    auto r = Link(tablet, "555", "Mia");
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(r.body["playerData"]["uuid"], phone);
    EXPECT_EQ(r.body["playerData"]["gold"], 900);
    EXPECT_EQ(r.body["playerData"]["normalBestScore"], NormalGames()[4].score);
    EXPECT_EQ(r.body["playerData"]["fbID"], "555");

    // The tablet's next first start (say, after a reinstall) finds the adopted player.
    auto again = Post("/CL_CheckIdentify",
                      {{"id", "tablet"}, {"platform", "DEVICE"}, {"name", "Player3003"}, {"deviceModel", "Tab"}});
    EXPECT_EQ(again.body["playerData"]["uuid"], phone);
    // The record the tablet left keeps its coins.
    EXPECT_EQ(Record(tablet)["gold"], 30);
    // The phone still finds its own player.
    auto phoneAgain = Post("/CL_CheckIdentify",
                           {{"id", "phone"}, {"platform", "DEVICE"}, {"name", "Player1"}, {"deviceModel", "Ph"}});
    EXPECT_EQ(phoneAgain.body["playerData"]["uuid"], phone);
}

TEST_P(SocialLink, ASocialIdBelongsToOnePlayer) {
    const auto a = NewPlayer("dev-a");
    const auto b = NewPlayer("dev-b");
    Link(a, "777", "A");
    Link(b, "777", "A");
    EXPECT_EQ(Record(a)["fbID"], "777");
    EXPECT_EQ(Record(b)["fbID"], "");
    auto r = Post("/CL_GetRanking", {{"listFriends", R"(["777"])"}});
    EXPECT_EQ(r.body["fbRankingList"].size(), 1u);
}

}  // namespace
}  // namespace servicetest
