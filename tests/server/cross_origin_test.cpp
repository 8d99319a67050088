// The browser build calls the service from its page: only a configured origin may read the answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include "http/http_service.hpp"

namespace {

// Runs the real HTTP service on a local port with one allowed origin and one stub route, then
// sends it requests under different Origin headers and checks the status and the CORS headers of
// each answer. SetUp starts the service before the test and keeps the port that Bind returned;
// Send opens a new client on that port for each request; TearDown stops the service.
class CrossOrigin : public testing::Test {
protected:
    void SetUp() override {
        marblix_service::HttpOptions options;
        // Port 0 asks the system for a free port, so the real number is known only from what Bind
        // returns.
        options.port = 0;
        options.logRequests = false;
        options.allowedOrigins = {"http://127.0.0.1:8080"};
        service_ = std::make_unique<marblix_service::HttpService>(options);
        service_->server().Post("/CL_PushNotification", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"respond":1})", "application/json");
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
};

TEST_F(CrossOrigin, OnlyTheConfiguredPageIsAllowedToReadAnswers) {
    struct Case {
        const char* method;
        const char* origin;
        int status;
        const char* allowOrigin;  // empty: no such header
    };
    // A foreign origin still gets 200 for a POST: the browser keeps the answer from the page
    // because the allow header is missing. Only the preflight is refused by status, with 403.
    const Case cases[] = {
        {"POST", "http://127.0.0.1:8080", 200, "http://127.0.0.1:8080"},
        {"POST", "http://evil.example", 200, ""},
        {"POST", "http://127.0.0.1:8081", 200, ""},
        {"POST", "", 200, ""},  // the desktop game sends no origin
        {"OPTIONS", "http://127.0.0.1:8080", 204, "http://127.0.0.1:8080"},
        {"OPTIONS", "http://evil.example", 403, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " from '" + c.origin + "'");
        auto res = Send(c.method, c.origin);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // An absent header reads as an empty string, so the cases with "" are met when no header
        // was sent.
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), c.allowOrigin);
        if (c.status == 204) {
            EXPECT_EQ(res->get_header_value("Access-Control-Allow-Methods"), "POST, GET");
        }
    }
}

}  // namespace
