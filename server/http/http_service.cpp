#include "http/http_service.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "log.hpp"

namespace marblix_service {

namespace {

// Debian's library listens with a backlog of 5, so a burst of new connections overflowed the
// queue: connections stalled for a second or were dropped unanswered. Listening again on the bound
// socket widens the queue.
class WideBacklogServer : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

struct Outcome {
    int respond = -1;
    std::string fault;
};
// Handler and logger of one request run on the same pool thread, one after the other.
thread_local Outcome tOutcome;

// The path as sent, made safe for a log: printable, bounded, without the query.
std::string LoggablePath(const std::string& path) {
    std::string out;
    for (char c : path.substr(0, 80)) out += (c >= 0x21 && c <= 0x7E) ? c : '?';
    if (path.size() > 80) out += "...";
    return out;
}

const char* kFaultBody = "{\"respond\":2}";

}  // namespace

void NoteOutcome(int respond, const std::string& fault) {
    tOutcome.respond = respond;
    tOutcome.fault = fault;
}

HttpService::HttpService(HttpOptions options)
    : options_(std::move(options)), server_(std::make_unique<WideBacklogServer>()) {
    auto& s = *server_;
    const int threads = options_.threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    s.set_tcp_nodelay(true);
    s.set_keep_alive_max_count(1000);
    s.set_keep_alive_timeout(5);
    s.set_read_timeout(5);
    s.set_write_timeout(5);
    s.set_payload_max_length(options_.maxBodyBytes);
    s.set_pre_routing_handler([origins = options_.allowedOrigins](const httplib::Request& req, httplib::Response& res) {
        tOutcome = {};
        // The browser build calls from its page's origin: that origin, and only a configured one, is told
        // it may read the answers. A form POST needs no preflight, but one is answered all the same.
        const std::string origin = req.get_header_value("Origin");
        const bool allowed = !origin.empty() && std::find(origins.begin(), origins.end(), origin) != origins.end();
        if (allowed) {
            res.set_header("Access-Control-Allow-Origin", origin);
            res.set_header("Vary", "Origin");
        }
        if (req.method == "OPTIONS") {
            if (allowed) {
                res.set_header("Access-Control-Allow-Methods", "POST, GET");
                res.set_header("Access-Control-Allow-Headers", "Content-Type");
                res.set_header("Access-Control-Max-Age", "600");
            }
            res.status = allowed ? 204 : 403;
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Unknown paths, wrong methods, oversized bodies: the status says what, the body is still JSON.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(kFaultBody, "application/json");
        if (tOutcome.respond < 0) tOutcome.respond = 2;
    });
    s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string why = "unknown failure";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            why = e.what();
        } catch (...) {}
        LogLine("error in " + LoggablePath(req.path) + ": " + why);
        res.status = 500;
        res.set_content(kFaultBody, "application/json");
        tOutcome.respond = 2;
    });
    if (options_.logRequests) {
        s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::string line = req.remote_addr + " " + req.method.substr(0, 8) + " " + LoggablePath(req.path) + " " +
                               std::to_string(res.status);
            if (tOutcome.respond >= 0) line += " respond=" + std::to_string(tOutcome.respond);
            if (!tOutcome.fault.empty()) line += " (" + tOutcome.fault + ")";
            LogRequestLine(line);
        });
    }
}

HttpService::~HttpService() { Stop(); }

int HttpService::Bind() {
    int port = options_.port;
    if (port == 0)
        port = server_->bind_to_any_port(options_.host);
    else if (!server_->bind_to_port(options_.host, port))
        port = -1;
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                                 " (address in use or not local?)");
    static_cast<WideBacklogServer&>(*server_).WidenBacklog();
    return port;
}

void HttpService::Run() { server_->listen_after_bind(); }

void HttpService::Start() {
    thread_ = std::thread([this] { Run(); });
    // Serving starts within moments of a successful Bind; a server that never does is reported.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_->is_running()) throw std::runtime_error("the HTTP server did not start");
}

void HttpService::Stop() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace marblix_service
