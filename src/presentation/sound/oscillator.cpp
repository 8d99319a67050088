#include "presentation/sound/oscillator.hpp"

#include <array>
#include <numbers>

namespace marblix {
namespace detail {
namespace {

// sin(x) for |x| <= pi/2 by its Taylor series; exact to double precision well past float's needs.
constexpr double TaylorSin(double x) {
    double term = x, sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr double ConstSin(double turns) {  // turns in [0, 1]
    const double pi = std::numbers::pi;
    if (turns <= 0.25) return TaylorSin(2.0 * pi * turns);
    if (turns <= 0.75) return TaylorSin(pi - 2.0 * pi * turns);
    return TaylorSin(2.0 * pi * turns - 2.0 * pi);
}

// Built at compile time, so it is ready before any static initialiser could ask for a sound.
constexpr std::array<float, SINE_TABLE_SIZE + 1> MakeTable() {
    std::array<float, SINE_TABLE_SIZE + 1> t{};
    for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
        t[static_cast<std::size_t>(i)] = static_cast<float>(ConstSin(static_cast<double>(i) / SINE_TABLE_SIZE));
    }
    return t;
}

constinit const std::array<float, SINE_TABLE_SIZE + 1> TABLE = MakeTable();

}  // namespace

const float* const SINE_TABLE = TABLE.data();

}  // namespace detail

Oscillator::Oscillator(Waveform wave, float startPhase) : wave_(wave), phase_(detail::Wrap(startPhase)) {}

}  // namespace marblix
