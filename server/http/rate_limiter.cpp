#include "http/rate_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace marblix_service {

RateLimiter::RateLimiter(RateLimit limit, std::size_t maxKeys)
    : limit_(limit), maxPerShard_(std::max<std::size_t>(1, maxKeys / kShards)) {
    if (limit_.burst <= 0) limit_.burst = std::max(1.0, 2 * limit_.perSecond);
}

void RateLimiter::Prune(Shard& shard, Clock::time_point now) {
    for (auto it = shard.buckets.begin(); it != shard.buckets.end();) {
        const double refilled =
            it->second.tokens + std::chrono::duration<double>(now - it->second.last).count() * limit_.perSecond;
        it = refilled >= limit_.burst ? shard.buckets.erase(it) : std::next(it);
    }
    // Still full: as many keys at once as that are an attack on the table itself; forget some.
    while (shard.buckets.size() >= maxPerShard_) shard.buckets.erase(shard.buckets.begin());
}

bool RateLimiter::Take(const std::string& key, int& retryAfterSeconds, Clock::time_point now) {
    if (!enabled()) return true;
    Shard& shard = shards_[std::hash<std::string>{}(key) % kShards];
    std::lock_guard<std::mutex> lock(shard.mutex);
    auto it = shard.buckets.find(key);
    if (it == shard.buckets.end()) {
        if (shard.buckets.size() >= maxPerShard_) Prune(shard, now);
        it = shard.buckets.emplace(key, Bucket{limit_.burst, now}).first;
    }
    Bucket& b = it->second;
    b.tokens =
        std::min(limit_.burst, b.tokens + std::chrono::duration<double>(now - b.last).count() * limit_.perSecond);
    b.last = now;
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return true;
    }
    retryAfterSeconds = std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / limit_.perSecond)));
    return false;
}

}  // namespace marblix_service
