#pragma once
// Sums of points, coins and counters that stop at the ends of the 32-bit range instead of wrapping:
// a stored value at an extreme (a hand-edited store, a hostile service answer) must not turn a gain
// into a loss.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace marblix {

constexpr std::int32_t SaturatingAdd(std::int32_t a_, std::int64_t b_) {
    // |b_| beyond 2^33 cannot matter and keeps the sum inside 64 bits.
    const std::int64_t b = std::clamp<std::int64_t>(b_, -(std::int64_t{1} << 33), std::int64_t{1} << 33);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{a_} + b, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace marblix
