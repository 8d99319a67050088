#pragma once
// Phase-accumulating oscillator. Saw and square are band-limited (polyBLEP) so high notes stay clean.
// The per-sample calls are inline: music renders call them some ten million times.
#include <cmath>
#include <cstddef>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

enum class Waveform { Sine, Triangle, Square, Saw };

namespace detail {

inline constexpr int SINE_TABLE_SIZE = 2048;
extern const float* const SINE_TABLE;  // SINE_TABLE_SIZE + 1 entries, one full cycle

// Fractional part; cheaper than std::floor where the CPU lacks a rounding instruction.
inline float Wrap(float phase) {
    const int i = static_cast<int>(phase);
    const float f = phase - static_cast<float>(i);
    return f < 0.0f ? f + 1.0f : f;
}

// Polynomial correction around a discontinuity at phase 0; dt is the phase step per sample.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace detail

// sin(2*pi*phase) from a small interpolated table; phase in cycles, any value.
inline float SineOfPhase(float phase) {
    const float pos = detail::Wrap(phase) * detail::SINE_TABLE_SIZE;
    const int i = static_cast<int>(pos);
    const float frac = pos - static_cast<float>(i);
    const float a = detail::SINE_TABLE[i];
    return a + (detail::SINE_TABLE[i + 1] - a) * frac;
}

class Oscillator {
public:
    Oscillator() : Oscillator(Waveform::Sine, 0.0f) {}
    explicit Oscillator(Waveform wave, float startPhase = 0.0f);

    // One sample at `frequency` Hz, in [-1, 1]. `phaseOffset` (cycles) is for phase modulation.
    float Next(float frequency, float phaseOffset = 0.0f) {
        switch (wave_) {
            case Waveform::Sine: return Next<Waveform::Sine>(frequency, phaseOffset);
            case Waveform::Triangle: return Next<Waveform::Triangle>(frequency, phaseOffset);
            case Waveform::Square: return Next<Waveform::Square>(frequency, phaseOffset);
            case Waveform::Saw: return Next<Waveform::Saw>(frequency, phaseOffset);
        }
        return 0.0f;
    }

    // The same with the waveform fixed at compile time, for tight loops (ignores `wave_`).
    template <Waveform W>
    float Next(float frequency, float phaseOffset = 0.0f) {
        const float dt = frequency * (1.0f / static_cast<float>(SAMPLE_RATE));
        const float p = phaseOffset == 0.0f ? phase_ : detail::Wrap(phase_ + phaseOffset);
        float out = 0.0f;
        if constexpr (W == Waveform::Sine) {
            out = SineOfPhase(p);
        } else if constexpr (W == Waveform::Triangle) {
            out = 4.0f * std::fabs(p - 0.5f) - 1.0f;
        } else if constexpr (W == Waveform::Square) {
            out = (p < 0.5f ? 1.0f : -1.0f) + detail::PolyBlep(p, dt) - detail::PolyBlep(detail::Wrap(p + 0.5f), dt);
        } else {
            out = 2.0f * p - 1.0f - detail::PolyBlep(p, dt);
        }
        phase_ += dt;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return out;
    }

    Waveform Wave() const { return wave_; }

private:
    Waveform wave_;
    float phase_;
};

}  // namespace marblix
