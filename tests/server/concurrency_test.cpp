// Many clients changing one player's stock at once: every acknowledged change is kept, none twice.
#include <atomic>
#include <thread>
#include <vector>

#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

class Concurrency : public ServiceFixture {
protected:
    // The player's request; an item change with a request id of its own, as each change the game sends.
    Form AsPlayer(std::int64_t uuid, const std::string& path, const Form& rest) {
        return path == "/CL_UseItem" || path == "/CL_BuyItem" ? SignedChange(uuid, rest) : Signed(uuid, rest);
    }
    // `clients` threads each post `each` times; answers how many were acknowledged with respond 1.
    int PostFromMany(int clients, int each, const std::string& path, std::int64_t uuid, const Form& rest) {
        std::atomic<int> acknowledged{0};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&] {
                for (int i = 0; i < each; ++i) {
                    auto r = Post(path, AsPlayer(uuid, path, rest));
                    if (r.respond() == 1) ++acknowledged;
                    if (r.status == 0) ADD_FAILURE() << "no answer: " << r.failure;
                }
            });
        for (auto& t : threads) t.join();
        return acknowledged;
    }
};
SERVICE_TEST_BACKENDS(Concurrency);

TEST_P(Concurrency, PurchasesFromManyClientsAreAllCounted) {
    const auto uuid = NewPlayer("device-c1");
    const int acknowledged = PostFromMany(16, 25, "/CL_BuyItem", uuid, {{"itemID", "2"}, {"count", "1"}});
    EXPECT_EQ(acknowledged, 400);
    EXPECT_EQ(Record(uuid)["bombCount"], 400);
}

TEST_P(Concurrency, UsesFromManyClientsStopExactlyAtZero) {
    const auto uuid = NewPlayer("device-c2");
    ASSERT_EQ(Post("/CL_BuyItem", SignedChange(uuid, {{"itemID", "1"}, {"count", "149"}})).respond(), 1);  // 150 in all
    const int acknowledged = PostFromMany(16, 15, "/CL_UseItem", uuid, {{"itemID", "1"}, {"count", "1"}});
    EXPECT_EQ(acknowledged, 150) << "240 uses of 150 hammers";
    EXPECT_EQ(Record(uuid)["hammerCount"], 0);
}

TEST_P(Concurrency, MixedChangesOfDifferentMembersDoNotOverwriteEachOther) {
    const auto uuid = NewPlayer("device-c3");
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    auto repeat = [&](int times, std::string path, Form rest) {
        threads.emplace_back([this, uuid, times, path, rest, &ok] {
            for (int i = 0; i < times; ++i) ok += Post(path, AsPlayer(uuid, path, rest)).respond() == 1;
        });
    };
    for (int k = 0; k < 4; ++k) {
        repeat(20, "/CL_BuyItem", {{"itemID", "3"}, {"count", "2"}});
        repeat(20, "/CL_SynsCoin", {{"gold", "777"}});
        repeat(20, "/CL_PostScore", PostedGame(NormalGames()[static_cast<std::size_t>(k)], 0));
        repeat(20, "/CL_BuyItem", {{"itemID", "0"}, {"count", "1"}});
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok, 320);
    auto rec = Record(uuid);
    EXPECT_EQ(rec["colorBombCount"], 160);
    EXPECT_EQ(rec["backCount"], 81);
    EXPECT_EQ(rec["gold"], 777);
    EXPECT_EQ(rec["normalBestScore"], NormalGames()[3].score);
}

TEST_P(Concurrency, OneDeviceStartingTwiceAtOnceGetsOnePlayer) {
    std::vector<std::thread> threads;
    // Sized beforehand, so each thread writes only its own element and no lock is needed.
    std::vector<std::int64_t> uuids(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            auto r = Post("/CL_CheckIdentify",
                          {{"id", "same-device"}, {"platform", "DEVICE"}, {"name", "Player1"}, {"deviceModel", "m"}});
            uuids[i] = r.respond() == 1 ? r.body["playerData"]["uuid"].get<std::int64_t>() : -1;
        });
    for (auto& t : threads) t.join();
    for (auto id : uuids) EXPECT_EQ(id, uuids[0]);
    // Eight refusals would all be -1 and agree with each other, so a real id is required as well.
    EXPECT_GT(uuids[0], 0);
}

}  // namespace
}  // namespace servicetest
