// The HTTP front under clients that are slow, silent, numerous, pipelined, oversized or too eager:
// a normal client is still answered, each bound holds, and a refusal says what it is.
#include <httplib.h>
#include <sys/resource.h>

#include <memory>
#include <thread>
#include <vector>

#include "server/metrics_reading.hpp"
#include "server/raw_connection.hpp"
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

using namespace std::chrono_literals;

// A write a rate limit counts against the player it names.

std::string FormPost(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: t\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// As many descriptors as the process may have: the test holds both ends of every connection.
int DescriptorsAvailable() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur == RLIM_INFINITY ? 1 << 20 : static_cast<int>(limit.rlim_cur);
}

// The service with these bounds (seconds) for silent connections and for a request to arrive.
template <int Idle, int Request>
class WithTimeouts : public ServiceFixture {
protected:
    void Configure(marblix_service::HttpOptions& o) override {
        o.idleSeconds = Idle;
        o.requestSeconds = Request;
    }
};

// Long enough that none of the held connections times out while the test looks.
class ManyConnections : public WithTimeouts<120, 120> {};
SERVICE_TEST_BACKENDS(ManyConnections);

TEST_P(ManyConnections, ANormalClientIsAnsweredWhileIdleAndSlowClientsHoldConnections) {
    const int room = (DescriptorsAvailable() - 200) / 2;
    const int idle = std::min(1000, room - 200), slow = std::min(200, room - idle);
    ASSERT_GT(idle, 100) << "too few descriptors for the test";
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < idle + slow; ++i) {
        held.push_back(std::make_unique<RawConnection>(port()));
        ASSERT_TRUE(held.back()->connected()) << i;
        // The slow ones have begun a request they never finish.
        if (i >= idle) {
            ASSERT_TRUE(held.back()->Send("POST /CL_SynsCoin HTTP/1.1\r\nHost: t\r\nContent-Le"));
        }
    }
    const auto uuid = NewPlayer("device-crowd");
    ASSERT_GT(uuid, 0);
    EXPECT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", std::to_string(12)}})).respond(), 1);
    EXPECT_EQ(Record(uuid)["gold"], 12);
    // They were all open meanwhile, on a few threads.
    EXPECT_GE(MetricValue(MetricsText(port()), "marblix_open_connections"), idle + slow);
}

class ShortTimeouts : public WithTimeouts<1, 2> {};
SERVICE_TEST_BACKENDS(ShortTimeouts);

TEST_P(ShortTimeouts, SilentAndDribblingConnectionsAreClosedAndAnsweredOnesStayUsable) {
    RawConnection silent(port());
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.ClosedByPeer(15s)) << "a silent connection stayed open";

    // A byte every 200 ms is never idle, but the request is not in within its bound.
    RawConnection dribbling(port());
    const std::string request = FormPost("/CL_PushNotification", "uuid=1");
    bool closed = false;
    for (std::size_t i = 0; i < 150 && !closed; ++i) {
        if (!dribbling.Send(std::string(1, request[i % request.size()]))) closed = true;
        if (!closed) closed = dribbling.ClosedByPeer(200ms);
    }
    EXPECT_TRUE(closed) << "a request sent a byte at a time was never cut off";

    // A connection that asks in time is answered, again and again.
    RawConnection prompt(port());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(prompt.Send(FormPost("/CL_PushNotification", "uuid=1")));
        EXPECT_EQ(CountAnswers(prompt.ReadAnswers(1, 10s)), 1) << "request " << i;
    }
}

class AddressCap : public ServiceFixture {
protected:
    void Configure(marblix_service::HttpOptions& o) override { o.maxConnectionsPerAddress = 6; }
};
SERVICE_TEST_BACKENDS(AddressCap);

TEST_P(AddressCap, ConnectionsPastTheCapOfOneAddressAreClosedUntilOneEnds) {
    // The kernel takes all seven; the service keeps six (which six depends on its threads' order).
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 7; ++i) held.push_back(std::make_unique<RawConnection>(port()));
    int answered = 0;
    for (auto& c : held) {
        if (c->Send("GET /health HTTP/1.1\r\nHost: t\r\n\r\n") && CountAnswers(c->ReadAnswers(1, 5s)) == 1) ++answered;
    }
    EXPECT_EQ(answered, 6);
    EXPECT_NE(Get("/health").status, 200) << "a seventh connection was let in";
    held.clear();
    // The service sees the closes on its own threads' next turn.
    int status = 0;
    for (int i = 0; i < 100 && status != 200; ++i) {
        if (i) std::this_thread::sleep_for(50ms);
        status = Get("/health").status;
    }
    EXPECT_EQ(status, 200) << "the cap outlived the connections";
}

class Pipelining : public ServiceFixture {};
SERVICE_TEST_BACKENDS(Pipelining);

TEST_P(Pipelining, RequestsSentTogetherAreAnsweredInTheirOrder) {
    const auto first = NewPlayer("device-p1", "Player0001");
    const auto second = NewPlayer("device-p2", "Player0002");
    RawConnection c(port());
    ASSERT_TRUE(
        c.Send(FormPost("/CL_GetDataPlayerByUUID", "uuid=" + std::to_string(first) + "&token=" + TokenOf(first)) +
               FormPost("/CL_GetDataPlayerByUUID", "uuid=" + std::to_string(second) + "&token=" + TokenOf(second)) +
               "GET /health HTTP/1.1\r\nHost: t\r\n\r\n" + FormPost("/CL_Nothing", "uuid=1")));
    const std::string got = c.ReadAnswers(4, 20s);
    ASSERT_EQ(CountAnswers(got), 4) << got;
    const auto a = got.find("Player0001"), b = got.find("Player0002"), h = got.find("\"status\":\"ok\""),
               missing = got.find("404 Not Found");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(h, std::string::npos);
    ASSERT_NE(missing, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, h);
    EXPECT_LT(h, missing);
}

class BodyCap : public ServiceFixture {};
SERVICE_TEST_BACKENDS(BodyCap);

TEST_P(BodyCap, TheLargestFriendListFitsUnderTheDefaultCap) {
    std::string list = "[";
    for (int i = 0; i < 5000; ++i) list += (i ? ",\"" : "\"") + std::to_string(10000000000000000LL + i) + "\"";
    list += "]";
    const Reply r = Post("/CL_GetRanking", {{"listFriends", list}});
    EXPECT_EQ(r.status, 200) << r.failure;
    EXPECT_EQ(r.respond(), 1);
}

class SmallBodyCap : public ServiceFixture {
protected:
    void Configure(marblix_service::HttpOptions& o) override { o.maxBodyBytes = 4096; }
};
SERVICE_TEST_BACKENDS(SmallBodyCap);

TEST_P(SmallBodyCap, FormPostsAreHeldToTheConfiguredCapWithOrWithoutALength) {
    const auto uuid = NewPlayer("device-cap");
    const std::string uuidParam = "uuid=" + std::to_string(uuid) + "&token=" + TokenOf(uuid);
    struct Case {
        const char* what;
        std::string name;
        int status;
        int respond;
    };
    const Case cases[] = {
        {"under the cap", std::string(40, 'a'), 200, 1},
        {"under the cap, much padding", std::string(40, 'b') + "&pad=" + std::string(3000, 'x'), 200, 1},
        {"over the cap", std::string(40, 'c') + "&pad=" + std::string(5000, 'x'), 413, 2},
    };
    for (const Case& c : cases) {
        const Reply r = PostBody("/CL_ChangeUserName", uuidParam + "&userName=" + c.name);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.respond(), c.respond) << c.what;
    }
    // Chunked, the length is known only as the body comes: refused all the same.
    RawConnection chunked(port());
    const std::string chunk(3000, 'x');
    ASSERT_TRUE(
        chunked.Send("POST /CL_ChangeUserName HTTP/1.1\r\nHost: t\r\nContent-Type: "
                     "application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"));
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(chunked.Send(size + chunk + "\r\n"));
    ASSERT_TRUE(chunked.Send("0\r\n\r\n"));
    EXPECT_NE(chunked.ReadAnswers(1, 10s).find("413"), std::string::npos);
    EXPECT_EQ(Record(uuid)["userName"], std::string(40, 'b'));
}

class RateLimits : public ServiceFixture {
protected:
    void Configure(marblix_service::HttpOptions& o) override { o.perPlayer = {0.2, 3}; }
};
SERVICE_TEST_BACKENDS(RateLimits);

TEST_P(RateLimits, APlayerAskedTooOftenIsToldWhenToComeBackAndNothingChanges) {
    const auto eager = NewPlayer("device-eager");
    const auto calm = NewPlayer("device-calm");
    for (int gold = 1; gold <= 3; ++gold)
        ASSERT_EQ(Post("/CL_SynsCoin", Signed(eager, {{"gold", std::to_string(gold)}})).respond(), 1);

    httplib::Client client("127.0.0.1", port());
    auto res = client.Post("/CL_SynsCoin", "uuid=" + std::to_string(eager) + "&token=" + TokenOf(eager) + "&gold=4",
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429);
    EXPECT_EQ(res->body, R"({"respond":2,"error":"rate_limited"})");
    const int retryAfter = std::atoi(res->get_header_value("Retry-After").c_str());
    EXPECT_GE(retryAfter, 1);
    EXPECT_LE(retryAfter, 5);

    EXPECT_EQ(Post("/CL_SynsCoin", Signed(calm, {{"gold", std::to_string(9)}})).respond(), 1)
        << "another player is not held back";
    std::this_thread::sleep_for(std::chrono::seconds(retryAfter));
    EXPECT_EQ(Record(eager)["gold"], 3) << "the refused write was applied";
}

class AddressRateLimit : public ServiceFixture {
protected:
    void Configure(marblix_service::HttpOptions& o) override { o.perAddress = {0.2, 4}; }
};
SERVICE_TEST_BACKENDS(AddressRateLimit);

TEST_P(AddressRateLimit, AnAddressAskingTooOftenIsRefusedOnEveryPath) {
    int answered = 0, limited = 0;
    for (int i = 0; i < 8; ++i) {
        const Reply r = i % 2 ? Get("/health") : Post("/CL_GetRanking", {{"listFriends", "[]"}});
        if (r.status == 429 && r.body == nlohmann::json({{"respond", 2}, {"error", "rate_limited"}})) ++limited;
        if (r.status == 200) ++answered;
    }
    EXPECT_EQ(answered, 4);
    EXPECT_EQ(limited, 4);
}

}  // namespace
}  // namespace servicetest
