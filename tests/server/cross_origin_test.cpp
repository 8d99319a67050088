// The browser build calls the service from its page: only a configured origin may read the answers,
// and a page on any other origin cannot make changes with a form POST (which needs no preflight).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "http/http_service.hpp"

namespace {

class CrossOrigin : public testing::Test {
protected:
    void SetUp() override {
        marblix_service::HttpOptions options;
        options.port = 0;
        options.logRequests = false;
        options.allowedOrigins = {"http://127.0.0.1:8080"};
        service_ = std::make_unique<marblix_service::HttpService>(options);
        service_->server().Post("/CL_PushNotification", [this](const marblix_service::HttpRequest&) {
            ++reached_;
            return marblix_service::HttpAnswer::Json(200, R"({"respond":1})", 1);
        });
        port_ = service_->Bind();
        service_->Start();
    }
    void TearDown() override { service_->Stop(); }

    httplib::Result Send(const std::string& method, const std::string& origin) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!origin.empty()) headers.emplace("Origin", origin);
        if (method == "OPTIONS") {
            headers.emplace("Access-Control-Request-Method", "POST");
            return client.Options("/CL_PushNotification", headers);
        }
        return client.Post("/CL_PushNotification", headers, "uuid=1", "application/x-www-form-urlencoded");
    }

    std::unique_ptr<marblix_service::HttpService> service_;
    int port_ = 0;
    std::atomic<int> reached_{0};
};

TEST_F(CrossOrigin, OnlyTheConfiguredPageIsAllowedToReadAnswersOrPostChanges) {
    struct Case {
        const char* method;
        const char* origin;
        int status;
        const char* allowOrigin;  // empty: no such header
        bool reached;             // the route ran
    };
    const Case cases[] = {
        {"POST", "http://127.0.0.1:8080", 200, "http://127.0.0.1:8080", true},
        {"POST", "http://evil.example", 403, "", false},
        {"POST", "http://127.0.0.1:8081", 403, "", false},
        {"POST", "null", 403, "", false},  // a sandboxed page or a file
        {"POST", "", 200, "", true},       // the desktop game sends no origin
        {"OPTIONS", "http://127.0.0.1:8080", 204, "http://127.0.0.1:8080", false},
        {"OPTIONS", "http://evil.example", 403, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " from '" + c.origin + "'");
        const int before = reached_;
        auto res = Send(c.method, c.origin);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(reached_ - before, c.reached ? 1 : 0);
        if (c.status == 403 && std::string(c.method) == "POST") {
            EXPECT_EQ(nlohmann::json::parse(res->body, nullptr, false), nlohmann::json({{"respond", 2}}));
        }
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), c.allowOrigin);
        if (c.status == 204) {
            EXPECT_EQ(res->get_header_value("Access-Control-Allow-Methods"), "POST, GET");
        }
    }
}

}  // namespace
