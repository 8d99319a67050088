#pragma once
// What moves the bytes of HttpClient's transfers: libcurl's multi interface on the desktop, the browser's
// fetch in the WebAssembly build. The client keeps ids, callbacks and delivery order; a transport only
// starts, advances and drops transfers, and never blocks.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_client.hpp"

namespace engine {

using HttpFinished = std::vector<std::pair<HttpTransferId, HttpResult>>;

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Starts a GET (form == nullptr) or a form POST. A transfer that cannot start is reported as finished by
    // the next Advance(), like any other failure.
    // totalTimeoutMs: this transfer's time limit; 0 for the client's.
    virtual void Start(HttpTransferId id, const std::string& url, const std::string* form, long totalTimeoutMs) = 0;
    // Appends the transfers that have finished since the last call.
    virtual void Advance(HttpFinished& finished) = 0;
    // Drops a running transfer; it is never reported.
    virtual void Cancel(HttpTransferId id) = 0;
    virtual void CancelAll() = 0;
    // Closes the connections kept open for reuse, when no transfer is under way (a server being stopped
    // otherwise waits for its idle keep-alive connections to time out).
    virtual void CloseIdleConnections() {}
};

std::unique_ptr<HttpTransport> MakeHttpTransport(const HttpOptions& options);

}  // namespace engine
