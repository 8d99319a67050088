// What an operator reads: /health says whether the database answers, /metrics counts requests by
// route and respond, their latency, the open connections and the database's failures.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "http/http_service.hpp"
#include "http/operator_routes.hpp"
#include "metered_storage.hpp"
#include "server/metrics_reading.hpp"
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

class Operator : public ServiceFixture {};
SERVICE_TEST_BACKENDS(Operator);

TEST_P(Operator, HealthAnswersWhileTheDatabaseDoesAndMetricsCountEachRouteAndRespond) {
    const Reply health = Get("/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, nlohmann::json({{"status", "ok"}}));

    const auto uuid = NewPlayer("device-ops");
    ASSERT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", "5"}})).respond(), 1);
    ASSERT_EQ(Post("/CL_SynsCoin", Signed(uuid, {{"gold", "-5"}})).respond(), 2);
    ASSERT_EQ(Post("/CL_Unknown", {}).status, 404);

    // A request is counted once its answer has gone out, which may be just after the client read it.
    std::string text;
    for (int tries = 0; tries < 200; ++tries) {
        text = MetricsText(port());
        if (MetricValue(text, R"(marblix_requests_total{path="other",respond="2"})") >= 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* series;
        double value;
    };
    const Case cases[] = {
        {R"(marblix_requests_total{path="/CL_CheckIdentify",respond="1"})", 1},
        {R"(marblix_requests_total{path="/CL_SynsCoin",respond="1"})", 1},
        {R"(marblix_requests_total{path="/CL_SynsCoin",respond="2"})", 1},
        {R"(marblix_requests_total{path="/health",respond="none"})", 1},
        {R"(marblix_requests_total{path="other",respond="2"})", 1},
        {R"(marblix_request_duration_seconds_count{path="/CL_SynsCoin"})", 2},
        {R"(marblix_request_duration_seconds_bucket{path="/CL_SynsCoin",le="+Inf"})", 2},
        {"marblix_database_errors_total", 0},
        {"marblix_request_threads", 16},
    };
    for (const Case& c : cases) EXPECT_EQ(MetricValue(text, c.series), c.value) << c.series;
    EXPECT_GE(MetricValue(text, "marblix_open_connections"), 1);  // the scrape's own
    EXPECT_NE(text.find("# TYPE marblix_request_duration_seconds histogram"), std::string::npos);
}

// A store whose database is there or not, at the flip of a switch.
class SwitchedStorage final : public marblix_service::Storage {
public:
    std::atomic<bool> up{true};
    void Write(const Work& work) override { Read(work); }
    void Read(const Work&) override {
        if (!up) throw marblix_service::DatabaseError("connection refused");
    }
    bool Ping(std::chrono::milliseconds) override { return up; }
    std::string Describe() const override { return "switched"; }
};

TEST(OperatorHealth, SaysUnavailableWhileTheDatabaseIsAndCountsItsFailures) {
    SwitchedStorage database;
    marblix_service::HttpOptions options;
    options.port = 0;
    options.logRequests = false;
    marblix_service::HttpService http(options);
    marblix_service::MeteredStorage metered(database, http.metrics());
    marblix_service::AddOperatorRoutes(http.server(), metered, http.metrics());
    const int port = http.Bind();
    http.Start();
    httplib::Client client("127.0.0.1", port);

    struct Case {
        bool up;
        int status;
        double errors;
    };
    const Case cases[] = {{true, 200, 0}, {false, 503, 1}, {false, 503, 2}, {true, 200, 2}};
    for (const Case& c : cases) {
        database.up = c.up;
        auto res = client.Get("/health");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(MetricValue(MetricsText(port), "marblix_database_errors_total"), c.errors);
    }
}

}  // namespace
}  // namespace servicetest
