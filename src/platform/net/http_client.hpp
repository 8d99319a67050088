#pragma once
// HTTP(S) transfers driven from the frame loop: start any number, call Poll() once a frame, and each
// transfer's callback runs inside Poll() on the calling thread. No threads of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/form_encoding.hpp"
#include "platform/net/http_result.hpp"

namespace engine {

using HttpCallback = std::function<void(HttpResult)>;
using HttpTransferId = std::uint64_t;  // never 0

struct HttpOptions {
    long connectTimeoutMs = 10'000;                // a dead host fails instead of hanging
    long totalTimeoutMs = 30'000;                  // the whole transfer, redirects included
    std::size_t maxBodyBytes = 32u * 1024 * 1024;  // a larger answer fails rather than eating memory
    std::string userAgent = "Marblix/0.1";
    std::string caBundlePath;  // certificates to trust for https; empty: the system's bundle
};

// What one transfer may change of the client's options.
struct HttpTransferOptions {
    long totalTimeoutMs = 0;  // 0: the client's; reaching it fails the transfer with a text
};

// The result of an answer that arrived with this status: statuses of 400 and above are failures.
HttpResult FinishedAnswer(long status, std::string body);

class HttpClient {
public:
    HttpClient();
    explicit HttpClient(HttpOptions options);
    // Drops every transfer in flight; none of their callbacks runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Each call starts a transfer and returns at once; onDone (may be empty) runs exactly once, from a later
    // Poll(), unless the transfer is cancelled first. Only http and https addresses are accepted.
    HttpTransferId Get(const std::string& url, HttpCallback onDone);
    // POSTs the fields as application/x-www-form-urlencoded, in their order.
    HttpTransferId PostForm(const std::string& url, const FormFields& fields, HttpCallback onDone);
    HttpTransferId PostForm(const std::string& url, const FormFields& fields, HttpCallback onDone,
                            const HttpTransferOptions& transfer);
    HttpTransferId Get(const std::string& url, HttpCallback onDone, const HttpTransferOptions& transfer);
    // A GET for binary content (pictures): the result's body holds the exact bytes.
    HttpTransferId Download(const std::string& url, HttpCallback onDone);

    // Advances every transfer without blocking and runs the callbacks of those that finished. Callbacks may
    // start or cancel transfers, call Poll() again, or destroy this client.
    void Poll();

    // Forgets a transfer; its callback will not run. False when it had already been delivered.
    bool Cancel(HttpTransferId id);
    void CancelAll();
    // Closes the connections kept open for reuse once nothing is in flight; later transfers connect anew.
    void CloseIdleConnections();

    // Transfers started and not yet delivered or cancelled.
    std::size_t InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<bool> alive_;  // lets Poll() notice that a callback destroyed the client
};

}  // namespace engine
