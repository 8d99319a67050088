#pragma once
// The rules' own random source: a seeded generator, so the same seed plays the same game. The
// board's rules take their chances only from here; the engine's generator stays with the looks.
#include <cstdint>

#include "rules/mersenne_twister.hpp"

namespace marblix {

class Dice {
public:
    Dice() : _engine(1) {}
    explicit Dice(std::uint64_t seed_) : _engine(seed_) {}
    void Seed(std::uint64_t seed_) { _engine.seed(seed_); }

    // A whole number in [lo_, hi_), every one equally likely; hi_ <= lo_ answers lo_ without a
    // throw. The range step is our own (Lemire's multiply-and-shift with rejection on the upper 32
    // bits of each draw), not the standard library's distribution, whose numbers differ between
    // libraries: the native build, the browser build and the service deal the same games.
    int Range(int lo_, int hi_) {
        if (hi_ <= lo_) return lo_;
        const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi_) - lo_);
        std::uint64_t product = Draw32() * std::uint64_t{span};
        if (static_cast<std::uint32_t>(product) < span) {
            // The low words below 2^32 mod span would make some numbers likelier: draw again.
            const std::uint32_t threshold = (0u - span) % span;
            while (static_cast<std::uint32_t>(product) < threshold) product = Draw32() * std::uint64_t{span};
        }
        return static_cast<int>(static_cast<std::int64_t>(lo_) + static_cast<std::int64_t>(product >> 32));
    }
    // 64 random bits, e.g. to seed another game.
    std::uint64_t Bits() { return _engine(); }

    bool operator==(const Dice&) const = default;

private:
    std::uint64_t Draw32() { return _engine() >> 32; }
    MersenneTwister64 _engine;  // the numbers of std::mt19937_64, drawn faster
};

}  // namespace marblix
