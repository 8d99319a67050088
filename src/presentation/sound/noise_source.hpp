#pragma once
// Seeded white noise (xorshift32): the same seed gives the same sound on every run.
#include <cstdint>

namespace marblix {

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed_) : state_(seed_ != 0 ? seed_ : 0x9E3779B9u) {}

    std::uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

    // Uniform in [0, 1).
    float NextUnit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

private:
    std::uint32_t state_;
};

}  // namespace marblix
