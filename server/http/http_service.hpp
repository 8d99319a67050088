#pragma once
// The service's HTTP front on libmicrohttpd: a few epoll threads serve every connection, so idle
// and slow clients cost a socket, not a thread. Connections are capped in all and per address,
// idle ones end after a few seconds and a request must arrive whole within a bound. Requests are
// rate-limited per address and per player (the `uuid` parameter), form POSTs from a web page whose
// origin is not allowed are refused, every fault is answered with JSON, and each request gets one
// log line (key=value) that names the path and, for a fault, the parameter, never a value.
// Routes are added through server() before Start.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "http/http_routes.hpp"
#include "http/rate_limiter.hpp"
#include "http/service_metrics.hpp"

struct MHD_Daemon;

namespace marblix_service {

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 8737;                        // 0: any free port
    int threads = 16;                       // a request holds its thread while the database answers it
    std::size_t maxBodyBytes = 256 * 1024;  // 5,000 friend ids of 20 digits, form-encoded, fit
    bool logRequests = true;
    // Pages on these origins ("http://127.0.0.1:8080", exactly as the browser sends it) may call the
    // service from a browser; no other page may. Empty: none.
    std::vector<std::string> allowedOrigins;
    int maxConnections = 16384;
    int maxConnectionsPerAddress = 4000;
    int idleSeconds = 5;      // a keep-alive connection silent this long is closed
    int requestSeconds = 10;  // a request (head and body) must arrive within this, once begun
    // Off unless asked for: the command line sets the service's own.
    RateLimit perAddress;
    RateLimit perPlayer;
    int stopSeconds = 10;  // how long Stop waits for requests in flight
};

class HttpService {
public:
    explicit HttpService(HttpOptions options);
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    HttpRoutes& server() { return routes_; }
    ServiceMetrics& metrics() { return metrics_; }

    // Binds the address; answers the port bound. Throws std::runtime_error saying why it cannot
    // (an address in use is never shared with another process).
    int Bind();
    // Serves on threads of its own until Stop. Bind first.
    void Start();
    // Takes no new connections, lets the requests in flight finish (up to stopSeconds), then closes
    // every connection. Safe to call more than once.
    void Stop();

    struct Exchange;  // one request, from its first line to its answer

private:
    friend struct HttpCallbacks;

    HttpOptions options_;
    HttpRoutes routes_;
    ServiceMetrics metrics_;
    RateLimiter addressLimiter_;
    RateLimiter playerLimiter_;
    std::unique_ptr<class ConnectionWatch> watch_;
    int listenFd_ = -1;
    MHD_Daemon* daemon_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::atomic<int> answering_{0};  // requests whose answer is being made or sent
    std::string idPrefix_;
    std::atomic<std::uint64_t> nextId_{1};
};

}  // namespace marblix_service
