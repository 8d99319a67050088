/*
 * Runs the client against a local TLS server whose certificate is made afresh for each test. The
 * fixture starts the server on its own thread, and PostScore sends one form and polls on the
 * test's thread until the callback fills the result. The two tests differ only in whether the
 * client is given that certificate as its bundle.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/http_client.hpp"
#include "platform/net/self_signed_certificate.hpp"

namespace engine {
namespace {

class HttpClientHttpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cert_.Ok());
        server_ = std::make_unique<httplib::SSLServer>(cert_.CertPath().c_str(), cert_.KeyPath().c_str());
        ASSERT_TRUE(server_->is_valid());
        server_->Post("/CL_PostScore", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("secure " + req.body, "application/json");
        });
        // Binding before the thread starts means the port is known here; listen_after_bind then
        // blocks its thread until stop().
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 1000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(server_->is_running());
    }

    // Runs even when an ASSERT in SetUp failed, so the server may be null and the thread never
    // started.
    void TearDown() override {
        if (server_) server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    std::optional<HttpResult> PostScore(HttpClient& client) {
        std::optional<HttpResult> got;
        client.PostForm("https://127.0.0.1:" + std::to_string(port_) + "/CL_PostScore", {{"score", "1200"}},
                        [&](HttpResult r) { got = std::move(r); });
        // Gives up after 2000 polls of 5 ms, about 10 seconds, and then returns an empty optional.
        for (int frame = 0; frame < 2000 && !got; ++frame) {
            client.Poll();
            if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }

    net_test::SelfSignedCertificate cert_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(HttpClientHttpsTest, TrustedServerAnswersOverTls) {
    HttpOptions options;
    options.caBundlePath = cert_.CertPath().string();
    HttpClient client(options);
    const auto result = PostScore(client);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    // The prefix comes from the handler and the rest is the request body, so both directions are
    // checked.
    EXPECT_EQ(result->body, "secure score=1200");
}

TEST_F(HttpClientHttpsTest, UnknownCertificateIsRefused) {
    HttpClient client;  // the system's bundle does not know this certificate
    const auto result = PostScore(client);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    // The handshake fails before any HTTP answer exists, so there is no status to report.
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
}

}  // namespace
}  // namespace engine
