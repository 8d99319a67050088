#include "service/fake_game_service.hpp"

#include <chrono>

#include "service/service_test_support.hpp"

namespace clienttest {

std::string ReceivedCall::Param(const std::string& key) const {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    // A marker instead of an exception, so a failed comparison shows which key was missing.
    return "<missing " + key + ">";
}

FakeGameService::FakeGameService() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_.Post(R"(/([A-Za-z_]+))", handler);
    // GETs reach graph-like paths too ("me/friends", "42/picture").
    server_.Get(R"(/([A-Za-z0-9_/]+))", handler);
    // One request per connection: a kept-alive idle connection would hold up stopping for seconds.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts means the port is known, and BaseUrl usable, once the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

FakeGameService::~FakeGameService() {
    clienttest::LetGoOfTheService();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Held handlers must wake before the join, since the server thread finishes only after its
    // handlers do.
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string FakeGameService::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void FakeGameService::Answer(const std::string& path, Reply reply) {
    Answer(path, [reply](const ReceivedCall&) { return reply; });
}

void FakeGameService::Answer(const std::string& path, std::function<Reply(const ReceivedCall&)> fn) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(fn);
}

void FakeGameService::Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_.insert(path);
}

void FakeGameService::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        held_.erase(path);
    }
    released_.notify_all();
}

std::vector<ReceivedCall> FakeGameService::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<ReceivedCall> FakeGameService::Calls(const std::string& path) const {
    std::vector<ReceivedCall> out;
    // Calls() takes the lock and returns a copy, so this must not lock the mutex again; it is not
    // recursive.
    for (auto& c : Calls())
        if (c.path == path) out.push_back(c);
    return out;
}

int FakeGameService::Count(const std::string& path) const { return static_cast<int>(Calls(path).size()); }

int FakeGameService::Waiting(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = waiting_.find(path);
    return it == waiting_.end() ? 0 : it->second;
}

void FakeGameService::Handle(const httplib::Request& req, httplib::Response& res) {
    ReceivedCall call;
    call.method = req.method;
    call.path = req.path.substr(1);
    call.body = req.body;
    call.contentType = req.get_header_value("Content-Type");
    // httplib keeps the params of a form body and a query in a multimap; the body's own order is
    // what the client sent, so read it back from the body (or the query) directly.
    std::string raw = req.body;
    if (req.method == "GET") {
        const std::size_t q = req.target.find('?');
        raw = q == std::string::npos ? "" : req.target.substr(q + 1);
        call.query = raw;
    }
    std::size_t at = 0;
    while (!raw.empty() && at <= raw.size()) {  // an empty body has no parameters
        std::size_t amp = raw.find('&', at);
        if (amp == std::string::npos) amp = raw.size();
        const std::string piece = raw.substr(at, amp - at);
        const std::size_t eq = piece.find('=');
        const std::string key = piece.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : piece.substr(eq + 1);
        call.params.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
        at = amp + 1;
    }

    std::function<Reply(const ReceivedCall&)> answer;
    {
        std::unique_lock lock(mutex_);
        calls_.push_back(call);
        ++waiting_[call.path];
        released_.wait(lock, [&] { return stopping_ || !held_.count(call.path); });
        --waiting_[call.path];
        if (auto it = answers_.find(call.path); it != answers_.end()) answer = it->second;
    }
    const Reply reply = answer ? answer(call) : Reply{};
    res.status = reply.status;
    if (reply.status == 429 && !retryAfter_.empty()) res.set_header("Retry-After", retryAfter_);
    res.set_content(reply.body, "application/json");
}

}  // namespace clienttest
