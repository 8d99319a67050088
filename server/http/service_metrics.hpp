#pragma once
// The service's figures for an operator, rendered in the Prometheus text format at GET /metrics:
// requests by route and respond, their latency, refusals, database errors, open connections and
// how much of the request threads and of the database pool is in use.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace marblix_service {

class ServiceMetrics {
public:
    // `route` is a route's path as added (a bounded set), `respond` -1 for answers without one.
    void CountRequest(const std::string& route, int respond, double seconds);
    // Requests refused before a route: "rate_limited", "origin", "too_large", "timeout".
    void CountRefusal(const std::string& why);

    std::atomic<std::int64_t> openConnections{0};
    std::atomic<std::int64_t> connectionsCut{0};  // closed for taking too long to send a request
    std::atomic<std::int64_t> requestsInProgress{0};
    std::atomic<std::int64_t> databaseErrors{0};
    std::atomic<std::int64_t> databaseWorkInProgress{0};  // units of work holding or waiting for a connection
    int requestThreads = 0;
    int databaseConnections = 0;  // the pool's bound (0: the store has none)

    std::string Render() const;

    static constexpr std::array<double, 12> kBuckets = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                        0.1,   0.25,   0.5,   1,    2.5,   5};

private:
    struct Latency {
        std::array<std::uint64_t, kBuckets.size()> buckets{};
        std::uint64_t count = 0;
        double sum = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::map<std::string, Latency> latency_;
    std::map<std::string, std::uint64_t> refusals_;
};

}  // namespace marblix_service
