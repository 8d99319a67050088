#pragma once
// A player that costs next to nothing: a random Full ball and a random cell it can reach, found
// with a bitboard flood. It measures the rules themselves, in the simulator and the benchmarks.
#include <cstdint>
#include <optional>

#include "rules/mirror_grid.hpp"
#include "bot.hpp"

namespace marblix::sim {

// The random player's own dice: a splitmix64 sequence, far cheaper to seed and draw than the
// rules' generator. Its choices are the player's, not the rules', so they need no more than
// being the same for the same seed.
class QuickRandom {
public:
    explicit QuickRandom(std::uint64_t seed_) : _state(seed_) {}
    std::uint64_t Bits() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, n_), n_ > 0 (multiply-shift: a bias far below anything a game shows).
    int Below(int n_) {
        __extension__ using Wide = unsigned __int128;
        return static_cast<int>((Wide{Bits()} * static_cast<std::uint64_t>(n_)) >> 64);
    }

private:
    std::uint64_t _state;
};

// None when no Full ball can move (after a few tries on a crowded board).
std::optional<BotMove> RandomMove(const MirrorGrid& board_, QuickRandom& random_);

}  // namespace marblix::sim
