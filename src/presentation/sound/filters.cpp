/*
 * Turns cutoffs into coefficients and runs the two-integrator filter a sample at a time; changing
 * a cutoff leaves the running state alone.
 */
#include "presentation/sound/filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {
namespace {

// Stays below half the sample rate, where the tan in Set would blow up.
float ClampCutoff(float hz) { return std::clamp(hz, 10.0f, 0.45f * SAMPLE_RATE); }

}  // namespace

void OnePole::SetCutoff(float cutoffHz_) {
    keep_ = std::exp(-2.0f * std::numbers::pi_v<float> * ClampCutoff(cutoffHz_) / SAMPLE_RATE);
    coef_ = 1.0f - keep_;
}

void StateVariableFilter::Set(float cutoffHz_, float q_) {
    const float g = std::tan(std::numbers::pi_v<float> * ClampCutoff(cutoffHz_) / SAMPLE_RATE);
    // The floor keeps this finite: a q_ of 0 gives k_ = 10.
    k_ = 1.0f / std::max(q_, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::Process(float x, FilterMode mode_) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states advance only after v1 and v2 have used the old values.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case FilterMode::Lowpass: return v2;
        case FilterMode::Highpass: return x - k_ * v1 - v2;
        case FilterMode::Bandpass: return k_ * v1;
    }
    return v2;
}

}  // namespace marblix
