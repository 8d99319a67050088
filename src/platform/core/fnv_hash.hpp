#pragma once
// FNV-1a: a quick byte hash for telling frames and draw items apart (not for security).
#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;

inline std::uint64_t FnvMix(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace engine
