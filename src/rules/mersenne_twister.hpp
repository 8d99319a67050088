#pragma once
// The 64-bit Mersenne Twister (the numbers of std::mt19937_64, seed for seed and draw for draw),
// written out so that each word of the state is twisted just before it is drawn. The library's
// engine twists all 312 words at once, with a branch on a random bit for every word, when the
// first number is drawn; a game draws about two hundred numbers, so most of that burst went unused
// and its mispredicted branches cost more than the rest of a simulated turn.
//
// Twisting word k reads words k + 1 and k + 156 (mod 312) as the burst would see them: the later
// ones still hold the previous round, the earlier ones this round's, exactly as when twisted in
// order, so the numbers drawn are the same.
#include <array>
#include <cstdint>
#include <limits>

namespace marblix {

class MersenneTwister64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type default_seed = 5489u;

    MersenneTwister64() { seed(default_seed); }
    explicit MersenneTwister64(result_type seed_) { seed(seed_); }

    void seed(result_type seed_) {
        _state[0] = seed_;
        for (std::size_t i = 1; i < kWords; ++i)
            _state[i] = kInitMultiplier * (_state[i - 1] ^ (_state[i - 1] >> 62)) + i;
        _next = kWords;
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    result_type operator()() {
        if (_next == kWords) _next = 0;
        const std::size_t k = _next++;
        const std::size_t after = k + 1 == kWords ? 0 : k + 1;
        const std::size_t far = k < kWords - kShift ? k + kShift : k + kShift - kWords;
        const result_type y = (_state[k] & kUpperMask) | (_state[after] & kLowerMask);
        _state[k] = _state[far] ^ (y >> 1) ^ (kMatrix & (0 - (y & 1)));

        result_type z = _state[k];
        z ^= (z >> 29) & 0x5555555555555555ull;
        z ^= (z << 17) & 0x71D67FFFEDA60000ull;
        z ^= (z << 37) & 0xFFF7EEE000000000ull;
        z ^= z >> 43;
        return z;
    }

    bool operator==(const MersenneTwister64&) const = default;

private:
    static constexpr std::size_t kWords = 312;
    static constexpr std::size_t kShift = 156;
    static constexpr result_type kMatrix = 0xB5026F5AA96619E9ull;
    static constexpr result_type kUpperMask = ~result_type{0} << 31;
    static constexpr result_type kLowerMask = ~kUpperMask;
    static constexpr result_type kInitMultiplier = 6364136223846793005ull;

    std::array<result_type, kWords> _state;
    std::size_t _next = kWords;  // the word drawn next; kWords right after seeding
};

}  // namespace marblix
