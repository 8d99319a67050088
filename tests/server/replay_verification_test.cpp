// Posted scores are played again from their replays before anything is kept: real games are
// ranked, forged or damaged ones are refused (respond 0, with the reason logged) and change
// nothing, on either database.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

using marblix::testing_support::RecordedGame;

class ReplayVerification : public ServiceFixture {
protected:
    nlohmann::json Ranking() { return Post("/CL_GetRanking", {{"listFriends", "[]"}}).body; }
};
SERVICE_TEST_BACKENDS(ReplayVerification);

TEST_P(ReplayVerification, SeededGamesOfBothModesAreVerifiedAndRanked) {
    const auto uuid = NewPlayer("device-r1", "Rhea");
    for (const int mode : {0, 1}) {
        const std::vector<RecordedGame>& games = mode == 0 ? NormalGames() : ArcadeGames();
        for (const RecordedGame& game : games)
            EXPECT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(game, mode))).respond(), 1)
                << "mode " << mode << " score " << game.score;
        const auto list = Ranking()[mode == 0 ? "normalRankingList" : "arcadeRankingList"];
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]["bestScore"], games.back().score);
    }
}

TEST_P(ReplayVerification, ForgedAndDamagedReplaysAreRefusedAndChangeNothing) {
    const auto uuid = NewPlayer("device-r2", "Mallory");
    const RecordedGame& normal = NormalGames()[3];
    const RecordedGame& arcade = ArcadeGames()[3];

    std::string changedMove = normal.replay;
    changedMove.replace(changedMove.find(" m") + 2, 4, "8888");
    std::string illegalRoute = normal.replay.substr(0, normal.replay.find(" m")) + " m0000";
    std::string lateArcade = arcade.replay;
    lateArcade.replace(lateArcade.rfind('@') + 1, std::string::npos, "120000");
    std::string oversized = "R1 N 5";
    for (int i = 0; i < 20001; ++i) oversized += " u";
    const std::string otherDeal = "R1 N 1" + normal.replay.substr(normal.replay.find(' ', 5));

    struct Case {
        const char* what;
        std::string score;
        int mode;
        std::string replay;
    };
    const std::vector<Case> cases = {
        {"a changed move", std::to_string(normal.score), 0, changedMove},
        {"an illegal route", "0", 0, illegalRoute},
        {"a score the replay does not give", std::to_string(normal.score + 1), 0, normal.replay},
        {"a huge score on a real game", "999999", 0, normal.replay},
        {"a replay of the other mode", std::to_string(arcade.score), 0, arcade.replay},
        {"an Arcade turn after the time", std::to_string(arcade.score), 1, lateArcade},
        {"another deal's seed", std::to_string(normal.score), 0, otherDeal},
        {"a truncated replay", std::to_string(normal.score), 0, normal.replay.substr(0, normal.replay.size() / 2)},
        {"an oversized replay", "0", 0, oversized},
        {"not a replay", "10", 0, "hello"},
    };
    for (const Case& c : cases) {
        const Reply r =
            Post("/CL_PostScore",
                 Signed(uuid, {{"bestScore", c.score}, {"mode", std::to_string(c.mode)}, {"replay", c.replay}}));
        EXPECT_EQ(r.status, 200) << c.what;
        EXPECT_EQ(r.respond(), 0) << c.what;
        EXPECT_EQ(r.body.value("error", ""), "replay_refused") << c.what;
        EXPECT_FALSE(r.body.value("reason", "").empty()) << c.what;
    }
    const Reply bare = Post("/CL_PostScore", Signed(uuid, {{"bestScore", "500"}, {"mode", "0"}}));
    EXPECT_EQ(bare.respond(), 0);
    EXPECT_EQ(bare.body.value("error", ""), "replay_required");

    const auto rec = Record(uuid);
    EXPECT_EQ(rec["normalBestScore"], 0);
    EXPECT_EQ(rec["arcadeBestScore"], 0);
    EXPECT_TRUE(Ranking()["normalRankingList"].empty());
    EXPECT_TRUE(Ranking()["arcadeRankingList"].empty());
}

// Nobody else's token gets a real game ranked either.
TEST_P(ReplayVerification, AReplayDoesNotStandInForTheToken) {
    const auto uuid = NewPlayer("device-r3", "Ivy");
    Form form = PostedGame(NormalGames()[2], 0);
    form.insert(form.begin(), {"uuid", std::to_string(uuid)});
    const Reply r = Post("/CL_PostScore", form);
    EXPECT_EQ(r.respond(), 0);
    EXPECT_EQ(r.body.value("error", ""), "unauthorised");
    EXPECT_TRUE(Ranking()["normalRankingList"].empty());
}

}  // namespace
}  // namespace servicetest
