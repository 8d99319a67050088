// The rankings: verified scores only, best first, equal scores in the order they were reached, at
// most 100 a list. Scores come with the replays of real games (the bot's), which the service plays
// again before it ranks them.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

using marblix::testing_support::RecordedGame;

class Rankings : public ServiceFixture {
protected:
    std::int64_t PlayerWith(const std::string& name, const RecordedGame* normal, const RecordedGame* arcade) {
        const auto uuid = NewPlayer("dev-" + name, name);
        if (normal) EXPECT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(*normal, 0))).respond(), 1);
        if (arcade) EXPECT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(*arcade, 1))).respond(), 1);
        return uuid;
    }
    static std::vector<std::string> Names(const nlohmann::json& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e["name"]);
        return out;
    }
};
SERVICE_TEST_BACKENDS(Rankings);

TEST_P(Rankings, OrderByBestThenByWhoReachedItFirst) {
    const auto& n = NormalGames();
    const auto& a = ArcadeGames();
    PlayerWith("Cleo", &n[3], nullptr);
    PlayerWith("Abe", &n[4], &a[1]);
    PlayerWith("Dora", &n[3], &a[1]);   // ties Cleo later, and ties Abe in Arcade later
    PlayerWith("Eli", nullptr, &a[2]);  // never played Normal: not ranked there
    const auto bea = PlayerWith("Bea", &n[1], nullptr);
    Post("/CL_PostScore", Signed(bea, PostedGame(n[3], 0)));  // reaches Cleo's score last

    auto r = Post("/CL_GetRanking", {{"listFriends", "[]"}});
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(Names(r.body["normalRankingList"]), (std::vector<std::string>{"Abe", "Cleo", "Dora", "Bea"}));
    EXPECT_EQ(Names(r.body["arcadeRankingList"]), (std::vector<std::string>{"Eli", "Abe", "Dora"}));
}

TEST_P(Rankings, AListHoldsTheHundredBest) {
    const auto& n = NormalGames();
    for (std::size_t i = 0; i < 105; ++i) PlayerWith("P" + std::to_string(i), &n[i % n.size()], nullptr);
    auto list = Post("/CL_GetRanking", {{"listFriends", "[]"}}).body["normalRankingList"];
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front()["bestScore"], n.back().score);
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_GE(list[i - 1]["bestScore"].get<int>(), list[i]["bestScore"].get<int>()) << "row " << i;
    // 105 players over the games' scores, in turn: the five left out are among the lowest's.
    EXPECT_EQ(list.back()["bestScore"], n[0].score);
}

TEST_P(Rankings, FriendsRankAmongTheGivenIdsOnly) {
    const auto& n = NormalGames();
    const char* names[] = {"Ann", "Ben", "Cid", "Dee"};
    const RecordedGame* games[] = {&n[0], &n[3], &n[2], &n[5]};
    for (int i = 0; i < 4; ++i) {
        const auto uuid = PlayerWith(names[i], games[i], nullptr);
        Link(uuid, std::string("fb") + names[i], names[i]);
    }
    auto r = Post("/CL_GetRanking", {{"listFriends", R"(["fbAnn","fbCid","fbBen","fbNobody"])"}});
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(Names(r.body["fbRankingList"]), (std::vector<std::string>{"Ben", "Cid", "Ann"}));
}

// A score without its replay, or one its replay does not give, stays out of the rankings and the
// record; the player's verified best stays ranked.
TEST_P(Rankings, ListOnlyScoresTheirReplaysProve) {
    const auto& n = NormalGames();
    const auto uuid = PlayerWith("Vera", &n[1], nullptr);
    auto bare = Post("/CL_PostScore", Signed(uuid, {{"bestScore", "99999"}, {"mode", "0"}}));
    EXPECT_EQ(bare.respond(), 0);
    EXPECT_EQ(bare.body["error"], "replay_required");
    Form forged = PostedGame(n[1], 0);
    forged[0].second = "99999";
    auto wrong = Post("/CL_PostScore", Signed(uuid, forged));
    EXPECT_EQ(wrong.respond(), 0);
    EXPECT_EQ(wrong.body["error"], "replay_refused");
    auto list = Post("/CL_GetRanking", {{"listFriends", "[]"}}).body["normalRankingList"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["bestScore"], n[1].score);
    EXPECT_EQ(Record(uuid)["normalBestScore"], n[1].score);
}

}  // namespace
}  // namespace servicetest
