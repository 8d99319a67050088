#pragma once
// The engine's random generator: seedable, so games and tests are repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x6D61726Cu) : gen_(seed), seed_(seed) {}
    void Seed(std::uint64_t seed) {
        gen_.seed(seed);
        seed_ = seed;
    }
    // The seed last given, so that others can derive generators of their own from it.
    std::uint64_t seed() const { return seed_; }

    // [lo, hi): hi excluded; lo == hi gives lo; swapped bounds are put in order first.
    int Range(int lo, int hi) {
        if (lo == hi) return lo;
        if (lo > hi) std::swap(lo, hi);
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    // [lo, hi], both ends included.
    float Range(float lo, float hi) {
        if (lo > hi) std::swap(lo, hi);
        return lo + (hi - lo) * std::uniform_real_distribution<float>(0.f, 1.f)(gen_);
    }
    float Value() { return Range(0.f, 1.f); }

    // The generator every game object shares (seeded from the command line).
    static Random& Shared() {
        static Random r;
        return r;
    }

private:
    std::mt19937_64 gen_;
    std::uint64_t seed_;
};

}  // namespace engine
