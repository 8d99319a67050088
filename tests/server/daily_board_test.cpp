// The daily board: every player gets the same deal on a UTC day; the service takes a day's
// replays on that day and the day before and after, ranks each player's best of the day, starts
// over at midnight UTC, and answers the replay behind a ranking row.
#include <atomic>

#include "rules/daily_deal.hpp"
#include "rules/play_session.hpp"
#include "server/service_fixture.hpp"
#include "support/recorded_games.hpp"

namespace servicetest {
namespace {

using marblix::testing_support::RecordedGame;

constexpr int kDay = 20457;  // 2026-01-04
constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;

RecordedGame DailyGame(int day) { return marblix::testing_support::PlayDailyGame(day); }

class DailyBoard : public ServiceFixture {
protected:
    marblix_service::GameService::MicrosClock Clock() override {
        return [this] { return now_.load(); };
    }
    void At(int day, int hour) { now_ = day * kMicrosPerDay + std::int64_t{hour} * 3600 * 1000000; }
    Reply PostDaily(std::int64_t uuid, const RecordedGame& game) {
        return Post("/CL_PostScore",
                    Signed(uuid, {{"bestScore", std::to_string(game.score)}, {"mode", "2"}, {"replay", game.replay}}));
    }
    nlohmann::json Ranking(const std::string& friends = "[]") {
        return Post("/CL_GetRanking", {{"listFriends", friends}}).body;
    }
    std::atomic<std::int64_t> now_{kDay * kMicrosPerDay + 12LL * 3600 * 1000000};
};
SERVICE_TEST_BACKENDS(DailyBoard);

TEST_P(DailyBoard, EveryPlayerGetsTheDaysDealAndTheNextDayAnother) {
    marblix::PlaySession a(marblix::DailySeed(kDay)), b(marblix::DailySeed(kDay)), next(marblix::DailySeed(kDay + 1));
    a.dailyDay = b.dailyDay = kDay;
    next.dailyDay = kDay + 1;
    a.NewGame();
    b.NewGame();
    next.NewGame();
    EXPECT_EQ(a.SavedText(), b.SavedText());
    EXPECT_NE(a.SavedText(), next.SavedText());
    EXPECT_EQ(a.replay.Text(), "R1 D " + std::to_string(kDay));
}

TEST_P(DailyBoard, TakesTheDayAndItsNeighboursAndRefusesOtherDays) {
    const auto uuid = NewPlayer("device-d1", "Dana");
    struct Case {
        int day;
        int respond;
    };
    for (const Case c : {Case{kDay, 1}, Case{kDay - 1, 1}, Case{kDay + 1, 1}, Case{kDay - 2, 0}, Case{kDay + 2, 0}}) {
        const RecordedGame game = DailyGame(c.day);
        const Reply r = PostDaily(uuid, game);
        EXPECT_EQ(r.respond(), c.respond) << "day " << c.day - kDay << ": " << r.body.dump();
        if (c.respond == 0) {
            EXPECT_EQ(r.body.value("error", ""), "replay_refused");
        }
    }
    // A Normal game is not the daily board, nor a daily board a Normal best.
    EXPECT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(NormalGames()[2], 2))).respond(), 0);
    const RecordedGame today = DailyGame(kDay);
    EXPECT_EQ(Post("/CL_PostScore",
                   Signed(uuid, {{"bestScore", std::to_string(today.score)}, {"mode", "0"}, {"replay", today.replay}}))
                  .respond(),
              0);
}

TEST_P(DailyBoard, TheTodayListRanksTheDaysBestAndStartsOverAtMidnightUtc) {
    const auto ann = NewPlayer("device-d2", "Ann");
    const auto bob = NewPlayer("device-d3", "Bob");
    Link(ann, "fb-ann", "Ann");
    const RecordedGame low = DailyGame(kDay);
    ASSERT_EQ(PostDaily(ann, low).respond(), 1);
    now_ += 1000000;
    ASSERT_EQ(PostDaily(bob, low).respond(), 1);
    auto r = Ranking(R"(["fb-ann"])");
    EXPECT_EQ(r["day"], kDay);
    ASSERT_EQ(r["dailyRankingList"].size(), 2u);
    EXPECT_EQ(r["dailyRankingList"][0]["name"], "Ann");  // reached it first
    ASSERT_EQ(r["dailyFbRankingList"].size(), 1u);
    EXPECT_EQ(r["dailyFbRankingList"][0]["uuid"], ann);

    // The replay behind a row, to watch.
    const Reply watched = Post("/CL_GetReplay", {{"uuid", std::to_string(bob)}, {"mode", "2"}});
    ASSERT_EQ(watched.respond(), 1);
    EXPECT_EQ(watched.body["replay"], low.replay);
    EXPECT_EQ(watched.body["day"], kDay);

    At(kDay, 23);
    EXPECT_EQ(Ranking()["dailyRankingList"].size(), 2u) << "still the same UTC day";
    At(kDay + 1, 0);
    r = Ranking(R"(["fb-ann"])");
    EXPECT_EQ(r["day"], kDay + 1);
    EXPECT_TRUE(r["dailyRankingList"].empty()) << "a new day, a new board";
    EXPECT_TRUE(r["dailyFbRankingList"].empty());
    // Yesterday's replays are still taken (the player's time zone), for yesterday's board.
    EXPECT_EQ(PostDaily(ann, DailyGame(kDay)).respond(), 1);
    EXPECT_TRUE(Ranking()["dailyRankingList"].empty());
    EXPECT_EQ(
        Post("/CL_GetReplay", {{"uuid", std::to_string(ann)}, {"mode", "2"}, {"day", std::to_string(kDay)}}).respond(),
        1);
}

TEST_P(DailyBoard, AnswersTheReplayBehindAModesRankingRow) {
    const auto uuid = NewPlayer("device-d4", "Rae");
    const RecordedGame& game = NormalGames()[3];
    ASSERT_EQ(Post("/CL_PostScore", Signed(uuid, PostedGame(game, 0))).respond(), 1);
    const Reply r = Post("/CL_GetReplay", {{"uuid", std::to_string(uuid)}, {"mode", "0"}});
    ASSERT_EQ(r.respond(), 1);
    EXPECT_EQ(r.body["replay"], game.replay);
    const Reply none = Post("/CL_GetReplay", {{"uuid", std::to_string(uuid)}, {"mode", "1"}});
    EXPECT_EQ(none.respond(), 0);
    EXPECT_EQ(none.body["error"], "no_replay");
    EXPECT_EQ(Post("/CL_GetReplay", {{"mode", "0"}}).respond(), 2);
}

}  // namespace
}  // namespace servicetest
