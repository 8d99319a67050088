// The rankings: best first, equal scores in the order they were reached, at most 100 a list.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

class Rankings : public ServiceFixture {
protected:
    std::int64_t PlayerWith(const std::string& name, int normal, int arcade) {
        const auto uuid = NewPlayer("dev-" + name, name);
        if (normal) Post("/CL_PostScore", Signed(uuid, {{"bestScore", std::to_string(normal)}, {"mode", "0"}}));
        if (arcade) Post("/CL_PostScore", Signed(uuid, {{"bestScore", std::to_string(arcade)}, {"mode", "1"}}));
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
    PlayerWith("Cleo", 500, 0);
    PlayerWith("Abe", 900, 40);
    PlayerWith("Dora", 500, 40);  // ties Cleo later, and ties Abe in Arcade later
    PlayerWith("Eli", 0, 70);     // never played Normal: not ranked there
    const auto bea = PlayerWith("Bea", 200, 0);
    Post("/CL_PostScore", Signed(bea, {{"bestScore", "500"}, {"mode", "0"}}));  // reaches 500 last

    auto r = Post("/CL_GetRanking", {{"listFriends", "[]"}});
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(Names(r.body["normalRankingList"]), (std::vector<std::string>{"Abe", "Cleo", "Dora", "Bea"}));
    EXPECT_EQ(Names(r.body["arcadeRankingList"]), (std::vector<std::string>{"Eli", "Abe", "Dora"}));
}

TEST_P(Rankings, AListHoldsTheHundredBest) {
    for (int i = 1; i <= 105; ++i) PlayerWith("P" + std::to_string(i), i * 10, 0);
    auto list = Post("/CL_GetRanking", {{"listFriends", "[]"}}).body["normalRankingList"];
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front()["bestScore"], 1050);
    EXPECT_EQ(list.back()["bestScore"], 60);
}

TEST_P(Rankings, FriendsRankAmongTheGivenIdsOnly) {
    const char* names[] = {"Ann", "Ben", "Cid", "Dee"};
    const int scores[] = {100, 400, 300, 900};
    for (int i = 0; i < 4; ++i) {
        const auto uuid = PlayerWith(names[i], scores[i], 0);
        Link(uuid, std::string("fb") + names[i], names[i]);
    }
    auto r = Post("/CL_GetRanking", {{"listFriends", R"(["fbAnn","fbCid","fbBen","fbNobody"])"}});
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(Names(r.body["fbRankingList"]), (std::vector<std::string>{"Ben", "Cid", "Ann"}));
}

}  // namespace
}  // namespace servicetest
