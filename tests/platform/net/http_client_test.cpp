/*
 * Exercises the HTTP client against a real server on the loopback address. Server handlers run on
 * server threads, while the client makes progress and calls back inside Poll on the test's thread.
 * Most tests start a transfer through RunOne, which polls until the callback has stored a result,
 * then compare that result with what the handler sent or recorded. State touched by both sides is
 * guarded by the fixture's mutex. The last tests change the client from within its own callbacks:
 * starting, cancelling and destroying.
 */
#include "platform/net/http_client.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

// 256 KiB covering every byte value, zeros included: arrives in many pieces.
std::string Blob() {
    std::string blob(256 * 1024, '\0');
    // Since 7 is odd, i * 7 takes all 256 values within each run of 256 bytes. Adding i / 256
    // shifts the next run by one: byte 0 is 0, byte 256 is 1792 + 1, which masks to 1.
    // Neighbouring runs therefore differ, and a lost or swapped piece shows up in the comparison.
    for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return blob;
}

// A copy of what the handler saw, kept because the request itself does not outlive the handler
// call.
struct SeenPost {
    std::string body;
    std::string contentType;
    std::string userAgent;
    std::string word;  // the "word" field as the server's own form parser reads it
};

// A real HTTP server on 127.0.0.1; only the test's server runs on a thread, the client never does.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Post("/echo-form", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test reads seen_ through Seen(), so
            // both take the lock.
            std::lock_guard lock(mutex_);
            seen_ = SeenPost{req.body, req.get_header_value("Content-Type"), req.get_header_value("User-Agent"),
                             req.get_param_value("word")};
            res.set_content("{\"respond\":1}", "application/json");
        });
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("answer " + req.matches[1].str(), "text/plain");
        });
        server_.Get("/port", [](const httplib::Request& req, httplib::Response& res) {
            // Answers with the client's own port, which identifies the connection the request came
            // in on.
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Get("/picture.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Blob(), "application/octet-stream");
        });
        server_.Get("/picture",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/picture.bin"); });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so other handlers and Seen() are not blocked meanwhile.
            // The predicate covers both a spurious wake-up and a release that happened before the
            // wait began.
            release_.wait(lock, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // The port is bound before the thread starts, so Url() can use it without further
        // synchronisation.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits at most about 2 seconds for the listening thread to come up.
        for (int i = 0; i < 1000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(server_.is_running());
    }

    // The order matters: a handler still waiting in /stall must be let go first, because the
    // server thread ends only after its running handlers have finished. Joining before the release
    // would hang.
    void TearDown() override {
        {
            // The flag changes under the lock so that a handler between testing it and going to
            // sleep cannot miss the notification.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
        server_.stop();
        // The thread was never started if SetUp stopped at the port check, and joining it then
        // would throw.
        if (thread_.joinable()) thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls as a frame loop would, for a bounded number of frames; false if done() never held.
    template <class Done>
    static bool PollUntil(HttpClient& client, Done done) {
        // With 5 ms between polls the limit is about 10 seconds. The condition is tested right
        // after each Poll, so a finished transfer is noticed without another sleep.
        for (int frame = 0; frame < 2000; ++frame) {
            client.Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Runs one transfer to its end and returns what its callback received.
    template <class Start>
    static std::optional<HttpResult> RunOne(HttpClient& client, Start start) {
        // Stays empty when no callback came within the polling limit, which is why callers assert
        // the optional before reading it.
        std::optional<HttpResult> got;
        // The start function receives the callback to hand on, so the same helper serves Get,
        // PostForm and Download.
        start([&](HttpResult r) { got = std::move(r); });
        PollUntil(client, [&] { return got.has_value(); });
        return got;
    }

    std::optional<SeenPost> Seen() {
        // Returns a copy made under the lock, so the caller can inspect it while the server keeps
        // running.
        std::lock_guard lock(mutex_);
        return seen_;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards released_ and seen_, the two members that both the test and the handlers use after
    // start-up.
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::optional<SeenPost> seen_;
};

TEST_F(HttpClientTest, PostFormSendsTheFieldsInOrderAsAUrlEncodedBody) {
    HttpClient client;
    // Chosen to hit each rule of the encoding: a space, the separators & and =, multi-byte UTF-8
    // and an empty value.
    const FormFields fields = {{"name", "Ann Lee"},
                               {"q", "a&b=c"},
                               {"city", "\xC3\xA9vry"},               // évry
                               {"word", "\xE6\x97\xA5\xE6\x9C\xAC"},  // 日本
                               {"empty", ""}};
    const auto result = RunOne(client, [&](HttpCallback done) { client.PostForm(Url("/echo-form"), fields, done); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "{\"respond\":1}");
    EXPECT_EQ(result->error, "");

    const auto seen = Seen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->body, "name=Ann+Lee&q=a%26b%3Dc&city=%C3%A9vry&word=%E6%97%A5%E6%9C%AC&empty=");
    EXPECT_EQ(seen->contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen->userAgent, "Marblix/0.1");
    // The server's own parser gets the original bytes back, so the encoding is checked against a
    // second implementation as well as a fixed string.
    EXPECT_EQ(seen->word, "\xE6\x97\xA5\xE6\x9C\xAC");
}

TEST_F(HttpClientTest, GetReturnsTheAnswerText) {
    HttpClient client;
    const auto result = RunOne(client, [&](HttpCallback done) { client.Get(Url("/hello"), done); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "hello world");
    EXPECT_EQ(result->error, "");
}

// The server sees the client's own end of the connection: the same port while it is kept for reuse,
// a new one once the client has closed its idle connections.
TEST_F(HttpClientTest, ClosingIdleConnectionsMakesTheNextTransferConnectAnew) {
    HttpClient client;
    // Fetches the port the server saw for this transfer. Equal answers mean the connection was
    // reused, different ones that a new one was opened.
    auto port = [&] {
        const auto result = RunOne(client, [&](HttpCallback done) { client.Get(Url("/port"), done); });
        EXPECT_TRUE(result && result->ok);
        return result ? result->body : std::string();
    };
    const std::string first = port();
    EXPECT_EQ(port(), first);
    client.CloseIdleConnections();
    const std::string afterClosing = port();
    EXPECT_NE(afterClosing, first);
    // The new connection is kept in its turn: closing the idle ones does not switch reuse off.
    EXPECT_EQ(port(), afterClosing);
}

TEST_F(HttpClientTest, ErrorStatusIsAFailureNamingTheStatus) {
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    // The second path has no handler, so the server answers 404 by itself. Its expected body is
    // empty, and searching for an empty string succeeds in any text, so that case leaves the body
    // open.
    const Case cases[] = {{"/fail", 500, "boom"}, {"/nothing-here", 404, ""}};
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = RunOne(client, [&](HttpCallback done) { client.Get(Url(c.path), done); });
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_NE(result->error.find(std::to_string(c.status)), std::string::npos) << result->error;
        // The body is passed on even though the transfer counts as a failure.
        EXPECT_NE(result->body.find(c.body), std::string::npos);
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailureWithTheTransportText) {
    // A bound socket that never listens: connecting to its port is refused, and no one else can take it.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in addr{};
    // The port stays zero from the initialiser, which asks the system for any free one;
    // getsockname then reads back which it was.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/CL_CheckIdentify";

    HttpClient client;
    // The socket stays open during the transfer, so the port remains reserved until the refusal
    // has been seen.
    const auto result = RunOne(client, [&](HttpCallback done) { client.PostForm(url, {{"uuid", "42"}}, done); });
    ::close(sock);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    // No HTTP answer arrived, so the status is 0 and only the error text tells what happened.
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("Failed to connect to 127.0.0.1"), std::string::npos) << result->error;
    EXPECT_NE(result->error.find("Couldn't connect to server"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    HttpClient client;
    // Two well-formed addresses with other schemes and one string that is no address. Each must
    // still end in a callback, since RunOne would otherwise come back empty.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        SCOPED_TRACE(url);
        const auto result = RunOne(client, [&](HttpCallback done) { client.Download(url, done); });
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_FALSE(result->error.empty());
        EXPECT_EQ(result->body, "");
    }
}

TEST_F(HttpClientTest, StalledServerEndsInATimeoutFailure) {
    HttpOptions options;
    // Far below the 10 seconds RunOne polls for, so the client's own limit ends the transfer. The
    // handler keeps waiting until TearDown releases it.
    options.totalTimeoutMs = 200;
    HttpClient client(options);
    const auto result = RunOne(client, [&](HttpCallback done) { client.Get(Url("/stall"), done); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, ManyTransfersInFlightEachGetTheirOwnAnswer) {
    HttpClient client;
    constexpr int kCount = 6;  // a handful: the test server accepts from a short queue
    // Keyed by request number, because the answers may arrive in any order. Each callback holds
    // its own copy of i.
    std::map<int, HttpResult> answers;
    for (int i = 0; i < kCount; ++i)
        client.Get(Url("/n/" + std::to_string(i)), [&answers, i](HttpResult r) { answers[i] = std::move(r); });
    // Counted before the first Poll: all six are still pending, so starting a transfer has not
    // called back.
    EXPECT_EQ(client.InFlight(), static_cast<std::size_t>(kCount));

    ASSERT_TRUE(PollUntil(client, [&] { return answers.size() == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(answers[i].ok) << answers[i].error;
        EXPECT_EQ(answers[i].body, "answer " + std::to_string(i));
    }
    // A transfer leaves the count once its answer has been delivered.
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, DownloadReturnsTheExactBytesAlsoAfterARedirect) {
    HttpClient client;
    const std::string expected = Blob();
    // The second path answers with a redirect to the first. Its status must still read 200, that
    // of the final answer.
    for (const char* path : {"/picture.bin", "/picture"}) {
        SCOPED_TRACE(path);
        const auto result = RunOne(client, [&](HttpCallback done) { client.Download(Url(path), done); });
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->ok) << result->error;
        EXPECT_EQ(result->status, 200);
        // Compared by size first, so a truncated or padded download reports two numbers.
        ASSERT_EQ(result->Bytes().size(), expected.size());
        EXPECT_TRUE(result->body == expected);  // not EXPECT_EQ: a mismatch would print 256 KiB
    }
}

TEST_F(HttpClientTest, OversizedAnswerFails) {
    HttpOptions options;
    // The picture has 262144 bytes, so the limit is passed early in the transfer.
    options.maxBodyBytes = 1000;
    HttpClient client(options);
    const auto result = RunOne(client, [&](HttpCallback done) { client.Download(Url("/picture.bin"), done); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("larger than 1000 bytes"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    HttpClient client;
    std::string first;
    std::optional<HttpResult> second;
    // Starting a transfer here re-enters the client while its Poll is still running. The new
    // request must survive that and be completed by later polls.
    client.Get(Url("/hello"), [&](HttpResult r) {
        first = r.body;
        client.PostForm(Url("/echo-form"), {{"word", first}}, [&](HttpResult r2) { second = std::move(r2); });
    });
    ASSERT_TRUE(PollUntil(client, [&] { return second.has_value(); }));
    EXPECT_EQ(first, "hello world");
    EXPECT_TRUE(second->ok) << second->error;
    const auto seen = Seen();
    ASSERT_TRUE(seen);
    // The second body is built from the first answer, which shows that the two ran in sequence.
    EXPECT_EQ(seen->body, "word=hello+world");
}

TEST_F(HttpClientTest, CancelledTransferNeverCallsBack) {
    HttpClient client;
    int cancelledCalls = 0;
    bool otherDone = false;
    const HttpTransferId cancelled = client.Get(Url("/hello"), [&](HttpResult) { ++cancelledCalls; });
    client.Get(Url("/n/1"), [&](HttpResult) { otherDone = true; });
    EXPECT_TRUE(client.Cancel(cancelled));
    // The id is no longer known after the first cancel, so a repeat reports false and does
    // nothing.
    EXPECT_FALSE(client.Cancel(cancelled));

    ASSERT_TRUE(PollUntil(client, [&] { return otherDone; }));
    // The other transfer may finish first, so further polls give a wrongly kept callback time to
    // show itself.
    for (int frame = 0; frame < 20; ++frame) client.Poll();
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelAllInsideACallbackDropsTheRest) {
    HttpClient client;
    int calls = 0;
    for (int i = 0; i < 6; ++i)
        client.Get(Url("/n/" + std::to_string(i)), [&](HttpResult) {
            ++calls;
            // Several of the six may finish within the same Poll. Those already finished but not
            // yet reported must be dropped too, or calls would go past 1.
            client.CancelAll();
        });
    ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
    for (int frame = 0; frame < 20; ++frame) client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, CallbackMayDestroyTheClient) {
    auto client = std::make_unique<HttpClient>();
    int calls = 0;
    for (int i = 0; i < 6; ++i)
        client->Get(Url("/n/" + std::to_string(i)), [&](HttpResult) {
            ++calls;
            // Destroys the client while its Poll is still on the stack, so Poll may not touch its
            // members after a callback returns. The counter is raised first, leaving the callback
            // nothing to do once the client is gone.
            client.reset();
        });
    // The pointer is tested on each round because the callback empties it during Poll.
    for (int frame = 0; frame < 2000 && client; ++frame) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
