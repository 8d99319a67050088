// The HTTP front's own pieces: form decoding, route matching, the rate limiter's buckets, stopping.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "http/http_routes.hpp"
#include "http/http_service.hpp"
#include "http/rate_limiter.hpp"
#include "http/url_form.hpp"

namespace {

using marblix_service::FormParams;

TEST(UrlForm, DecodesPairsInTheirOrder) {
    struct Case {
        const char* text;
        FormParams pairs;
    };
    const Case cases[] = {
        {"", {}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"b=2&a=1&b=3", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
        {"name=Zo%C3%AB+B", {{"name", "Zo\xC3\xAB B"}}},
        {"list=%5B%221%22%2C%222%22%5D", {{"list", "[\"1\",\"2\"]"}}},
        {"a=&&b", {{"a", ""}, {"b", ""}}},
        {"a=%4", {{"a", "%4"}}},
        {"a=%zz&%41=b", {{"a", "%zz"}, {"A", "b"}}},
        {"eq=a=b", {{"eq", "a=b"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(marblix_service::ParseUrlEncoded(c.text), c.pairs) << c.text;
}

TEST(HttpRoutes, FindsByPathAndMethodAndSaysWhyNot) {
    marblix_service::HttpRoutes routes;
    auto says = [](std::string what) {
        return [what](const marblix_service::HttpRequest& r) {
            std::string args;
            for (const auto& a : r.pathArgs) args += "/" + a;
            return marblix_service::HttpAnswer::Json(200, what + args, 1);
        };
    };
    routes.Post("/CL_SynsCoin", says("coins"));
    routes.Get("/me", says("me"));
    routes.Get("/{id}/picture", says("picture"));
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* body;
        const char* label;
    };
    const Case cases[] = {
        {"POST", "/CL_SynsCoin", 200, "coins", "/CL_SynsCoin"},
        {"GET", "/CL_SynsCoin", 405, "{\"respond\":2}", "/CL_SynsCoin"},
        {"GET", "/me", 200, "me", "/me"},
        {"GET", "/42/picture", 200, "picture/42", "/{id}/picture"},
        {"GET", "//picture", 404, "{\"respond\":2}", "other"},
        {"GET", "/42/picture/x", 404, "{\"respond\":2}", "other"},
        {"GET", "/cl_synscoin", 404, "{\"respond\":2}", "other"},
    };
    for (const Case& c : cases) {
        marblix_service::HttpRequest request;
        request.method = c.method;
        request.path = c.path;
        std::string label;
        const auto answer = routes.Answer(request, label);
        EXPECT_EQ(answer.status, c.status) << c.method << " " << c.path;
        EXPECT_EQ(answer.body, c.body) << c.method << " " << c.path;
        EXPECT_EQ(label, c.label) << c.method << " " << c.path;
        EXPECT_EQ(routes.LabelOf(c.path), c.label) << c.path;
    }
}

TEST(RateLimiter, AllowsABurstThenTheRateAndKeepsKeysApart) {
    using Clock = marblix_service::RateLimiter::Clock;
    marblix_service::RateLimiter limiter({2, 4});
    const Clock::time_point t0 = Clock::now();
    int retry = 0;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(limiter.Take("a", retry, t0)) << i;
    EXPECT_FALSE(limiter.Take("a", retry, t0));
    EXPECT_EQ(retry, 1);
    EXPECT_TRUE(limiter.Take("b", retry, t0)) << "another key has its own bucket";
    EXPECT_TRUE(limiter.Take("a", retry, t0 + std::chrono::milliseconds(500)));  // one token back
    EXPECT_FALSE(limiter.Take("a", retry, t0 + std::chrono::milliseconds(600)));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(limiter.Take("a", retry, t0 + std::chrono::seconds(10))) << i;

    marblix_service::RateLimiter off({0, 0});
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(off.Take("a", retry, t0));
}

TEST(RateLimiter, ManyKeysAtOnceStillGetTheirBucketsWithinTheTable) {
    using Clock = marblix_service::RateLimiter::Clock;
    marblix_service::RateLimiter limiter({1, 1}, 160);
    const Clock::time_point t0 = Clock::now();
    int retry = 0;
    // Far more keys than the table holds: each new one is still counted, none is refused for it.
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(limiter.Take("k" + std::to_string(i), retry, t0)) << i;
    EXPECT_FALSE(limiter.Take("k9999", retry, t0)) << "the latest key's bucket was kept";
}

}  // namespace

namespace {

// A request being answered when the service is told to stop still gets its answer; a connection
// that comes after is not served.
TEST(HttpStop, FinishesTheRequestsInFlightAndTakesNoNewOnes) {
    marblix_service::HttpOptions options;
    options.port = 0;
    options.logRequests = false;
    marblix_service::HttpService http(options);
    std::atomic<bool> inside{false};
    http.server().Get("/slow", [&](const marblix_service::HttpRequest&) {
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return marblix_service::HttpAnswer::Json(200, R"({"respond":1})", 1);
    });
    const int port = http.Bind();
    http.Start();
    int status = 0;
    std::string connection, failure;
    std::thread caller([&] {
        httplib::Client client("127.0.0.1", port);
        auto answer = client.Get("/slow");
        if (!answer) {
            failure = httplib::to_string(answer.error());
            return;
        }
        status = answer->status;
        connection = answer->get_header_value("Connection");
    });
    while (!inside) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.Stop();
    caller.join();
    EXPECT_EQ(status, 200) << failure;
    EXPECT_EQ(connection, "close");

    httplib::Client late("127.0.0.1", port);
    late.set_connection_timeout(2, 0);
    EXPECT_FALSE(late.Get("/slow")) << "a connection after the stop was served";
}

}  // namespace
