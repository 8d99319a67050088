#pragma once
// Requests per second allowed per key (an address, a player), as token buckets: a key may send
// `burst` requests at once, then `perSecond` on average. Memory stays bounded: buckets that have
// filled up again are dropped first, and past `maxKeys` any are.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace marblix_service {

struct RateLimit {
    double perSecond = 0;  // 0: no limit
    double burst = 0;      // 0: twice perSecond
};

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimiter(RateLimit limit, std::size_t maxKeys = 200000);

    bool enabled() const { return limit_.perSecond > 0; }
    // True when `key` may go on (and a token is taken); else false and the whole seconds until it may.
    bool Take(const std::string& key, int& retryAfterSeconds, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    static constexpr std::size_t kShards = 16;
    void Prune(Shard& shard, Clock::time_point now);

    RateLimit limit_;
    std::size_t maxPerShard_;
    Shard shards_[kShards];
};

}  // namespace marblix_service
