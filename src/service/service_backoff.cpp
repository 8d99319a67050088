#include "service/service_backoff.hpp"

#include <algorithm>
#include <chrono>

namespace marblix {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point gUntil{};
}  // namespace

void ServiceBackoff::Note(long retryAfterSeconds) {
    const double wait = retryAfterSeconds < 0
                            ? kDefaultSeconds
                            : std::min<double>(static_cast<double>(retryAfterSeconds), kLongestSeconds);
    gUntil = std::max(gUntil,
                      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait)));
}

bool ServiceBackoff::Waiting() { return Clock::now() < gUntil; }

void ServiceBackoff::Reset() { gUntil = {}; }

}  // namespace marblix
