#pragma once
// The rules' own random source: a seeded generator, so the same seed plays the same game. The
// board's rules take their chances only from here; the engine's generator stays with the looks.
#include <cstdint>
#include <random>

#include "rules/mersenne_twister.hpp"

namespace marblix {

class Dice {
public:
    Dice() : _engine(1) {}
    explicit Dice(std::uint64_t seed_) : _engine(seed_) {}
    void Seed(std::uint64_t seed_) { _engine.seed(seed_); }

    // A whole number in [lo_, hi_); hi_ <= lo_ answers lo_ without a throw.
    int Range(int lo_, int hi_) {
        if (hi_ <= lo_) return lo_;
        return std::uniform_int_distribution<int>(lo_, hi_ - 1)(_engine);
    }
    // 64 random bits, e.g. to seed another game.
    std::uint64_t Bits() { return _engine(); }

    bool operator==(const Dice&) const = default;

private:
    MersenneTwister64 _engine;  // the numbers of std::mt19937_64, drawn faster
};

}  // namespace marblix
