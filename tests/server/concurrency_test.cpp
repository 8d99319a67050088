// Many clients changing one player's stock at once: every acknowledged change is kept, none twice.
#include <atomic>
#include <thread>
#include <vector>

#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

// Each test runs once per storage backend, and compares the answers the clients received with the
// record left at the end.
class Concurrency : public ServiceFixture {
protected:
    // `clients` threads each post `each` times; answers how many were acknowledged with respond 1.
    int PostFromMany(int clients, int each, const std::string& path, const Form& form) {
        // Shared by all threads, so it must be atomic; a plain counter could lose increments and
        // hide or fake a lost change.
        std::atomic<int> acknowledged{0};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&] {
                for (int i = 0; i < each; ++i) {
                    auto r = Post(path, form);
                    if (r.respond() == 1) ++acknowledged;
                    // Status 0 means no reply came at all. That fails the test, while a refusal is
                    // merely not counted.
                    if (r.status == 0) ADD_FAILURE() << "no answer: " << r.failure;
                }
            });
        // The threads use this function's locals by reference, so they must end before it returns.
        for (auto& t : threads) t.join();
        return acknowledged;
    }
};
SERVICE_TEST_BACKENDS(Concurrency);

TEST_P(Concurrency, PurchasesFromManyClientsAreAllCounted) {
    const auto u = std::to_string(NewPlayer("device-c1"));
    // 16 clients with 25 purchases each make 400, and the stock must match.
    const int acknowledged = PostFromMany(16, 25, "/CL_BuyItem", {{"uuid", u}, {"itemID", "2"}, {"count", "1"}});
    EXPECT_EQ(acknowledged, 400);
    EXPECT_EQ(Record(std::stoll(u))["bombCount"], 400);
}

TEST_P(Concurrency, UsesFromManyClientsStopExactlyAtZero) {
    const auto uuid = NewPlayer("device-c2");
    const auto u = std::to_string(uuid);
    // A new player already owns one hammer, so 149 more make 150. The 16 * 15 = 240 uses then
    // leave 90 to be refused, and the stock must not go below zero.
    ASSERT_EQ(Post("/CL_BuyItem", {{"uuid", u}, {"itemID", "1"}, {"count", "149"}}).respond(), 1);  // 150 in all
    const int acknowledged = PostFromMany(16, 15, "/CL_UseItem", {{"uuid", u}, {"itemID", "1"}, {"count", "1"}});
    EXPECT_EQ(acknowledged, 150) << "240 uses of 150 hammers";
    EXPECT_EQ(Record(uuid)["hammerCount"], 0);
}

TEST_P(Concurrency, MixedChangesOfDifferentMembersDoNotOverwriteEachOther) {
    const auto uuid = NewPlayer("device-c3");
    const auto u = std::to_string(uuid);
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    auto repeat = [&](int times, std::string path, Form form) {
        // Path and form are copied into the thread, because the parameters are gone once this
        // lambda returns.
        threads.emplace_back([this, times, path, form, &ok] {
            for (int i = 0; i < times; ++i) ok += Post(path, form).respond() == 1;
        });
    };
    for (int k = 0; k < 4; ++k) {
        repeat(20, "/CL_BuyItem", {{"uuid", u}, {"itemID", "3"}, {"count", "2"}});
        repeat(20, "/CL_SynsCoin", {{"uuid", u}, {"gold", "777"}});
        repeat(20, "/CL_PostScore", {{"uuid", u}, {"bestScore", std::to_string(1000 + k)}, {"mode", "0"}});
        repeat(20, "/CL_BuyItem", {{"uuid", u}, {"itemID", "0"}, {"count", "1"}});
    }
    for (auto& t : threads) t.join();
    // Four rounds of four threads with 20 requests each: 4 * 4 * 20 = 320.
    EXPECT_EQ(ok, 320);
    auto rec = Record(uuid);
    // 4 * 20 purchases of 2 give 160; the backs start at 1 and gain 80. The highest score sent is
    // 1000 + 3, and it must win in whatever order the posts arrive.
    EXPECT_EQ(rec["colorBombCount"], 160);
    EXPECT_EQ(rec["backCount"], 81);
    EXPECT_EQ(rec["gold"], 777);
    EXPECT_EQ(rec["normalBestScore"], 1003);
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
