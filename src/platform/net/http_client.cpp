/*
 * Keeps the callbacks of HTTP transfers and runs them from Poll(), while a transport moves the
 * bytes. A started transfer waits under its id; once the transport reports it finished, its result
 * also queues in ready, and it leaves waiting just before its callback runs. So every entry in
 * ready has a partner in waiting, and Start(), Poll(), Cancel() and CancelAll() must keep it that
 * way.
 */
#include "platform/net/http_client.hpp"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/net/http_transport.hpp"

namespace engine {

// A 404 gives ok false, status 404, an error text and the body; a 304 counts as ok.
HttpResult FinishedAnswer(long status, std::string body) {
    HttpResult result;
    result.status = static_cast<int>(status);
    if (status >= 400)
        // Same words libcurl uses for its own fail-on-error; the body is kept for the caller's log.
        result.error = "The requested URL returned error: " + std::to_string(status);
    else
        result.ok = true;
    result.body = std::move(body);
    return result;
}

struct HttpClient::Impl {
    struct Completion {
        HttpTransferId id = 0;
        HttpResult result;
    };

    std::unique_ptr<HttpTransport> transport;
    HttpTransferId nextId = 1;
    std::unordered_map<HttpTransferId, HttpCallback> waiting;  // started, callback not yet run
    std::deque<Completion> ready;                              // finished, callback not yet run

    // A null form means GET. Ids count up from 1 and are not reused, so a stale id cannot hit a
    // newer transfer.
    HttpTransferId Start(const std::string& url, const std::string* form, HttpCallback onDone,
                         const HttpTransferOptions& own = {}) {
        const HttpTransferId id = nextId++;
        waiting.emplace(id, std::move(onDone));
        transport->Start(id, url, form, own.totalTimeoutMs);
        return id;
    }

    void Advance() {
        // Holds because finished transfers stay in waiting until delivery: 3 waiting with 2 ready
        // leaves one for the transport, 3 with 3 leaves none.
        if (waiting.size() == ready.size()) return;  // nothing is on the wire
        HttpFinished finished;
        transport->Advance(finished);
        for (auto& [id, result] : finished) ready.push_back({id, std::move(result)});
    }
};

HttpClient::HttpClient() : HttpClient(HttpOptions{}) {}

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()), alive_(std::make_shared<bool>(true)) {
    impl_->transport = MakeHttpTransport(options);
}

// Poll() holds its own reference to this flag, so it can still read it after the client is gone.
HttpClient::~HttpClient() { *alive_ = false; }

HttpTransferId HttpClient::Get(const std::string& url, HttpCallback onDone) {
    return impl_->Start(url, nullptr, std::move(onDone));
}

HttpTransferId HttpClient::PostForm(const std::string& url, const FormFields& fields, HttpCallback onDone) {
    // The encoded text dies when this call returns, so a transport has to copy it inside Start().
    const std::string body = EncodeForm(fields);
    return impl_->Start(url, &body, std::move(onDone));
}

HttpTransferId HttpClient::PostForm(const std::string& url, const FormFields& fields, HttpCallback onDone,
                                    const HttpTransferOptions& transfer) {
    const std::string body = EncodeForm(fields);
    return impl_->Start(url, &body, std::move(onDone), transfer);
}

HttpTransferId HttpClient::Get(const std::string& url, HttpCallback onDone, const HttpTransferOptions& transfer) {
    return impl_->Start(url, nullptr, std::move(onDone), transfer);
}

HttpTransferId HttpClient::Download(const std::string& url, HttpCallback onDone) {
    return impl_->Start(url, nullptr, std::move(onDone));
}

void HttpClient::Poll() {
    impl_->Advance();
    // Bounded by what was ready when delivery began, so callbacks that keep starting transfers which fail at
    // once cannot keep Poll() looping. The client may be gone after any callback: check alive before going on.
    const std::shared_ptr<bool> alive = alive_;
    Impl* impl = impl_.get();
    // The second test is needed because a callback may empty the queue itself, through a nested
    // Poll() or CancelAll().
    for (std::size_t left = impl->ready.size(); left > 0 && !impl->ready.empty(); --left) {
        Impl::Completion next = std::move(impl->ready.front());
        impl->ready.pop_front();
        auto it = impl->waiting.find(next.id);
        if (it == impl->waiting.end()) continue;
        // Taken out and erased before the call, so a callback that cancels its own id gets false,
        // and a nested Poll() cannot run it twice.
        HttpCallback onDone = std::move(it->second);
        impl->waiting.erase(it);
        if (onDone) onDone(std::move(next.result));
        if (!*alive) return;
    }
}

bool HttpClient::Cancel(HttpTransferId id) {
    auto& impl = *impl_;
    if (impl.waiting.erase(id) == 0) return false;
    impl.transport->Cancel(id);
    // A finished but undelivered transfer is dropped here too; left behind, it would upset the
    // size comparison in Advance().
    std::erase_if(impl.ready, [id](const Impl::Completion& c) { return c.id == id; });
    return true;
}

void HttpClient::CancelAll() {
    impl_->transport->CancelAll();
    impl_->waiting.clear();
    impl_->ready.clear();
}

void HttpClient::CloseIdleConnections() {
    if (impl_->waiting.empty()) impl_->transport->CloseIdleConnections();
}

std::size_t HttpClient::InFlight() const { return impl_->waiting.size(); }

}  // namespace engine
