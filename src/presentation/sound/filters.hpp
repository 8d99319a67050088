#pragma once
// Small filters for shaping tones and noise.

namespace marblix {

// One-pole smoother: a gentle 6 dB/octave low-pass, or its high-pass complement.
class OnePole {
public:
    OnePole() : OnePole(1000.0f) {}
    explicit OnePole(float cutoffHz_) { SetCutoff(cutoffHz_); }
    void SetCutoff(float cutoffHz_);
    float Lowpass(float x) {
        // Written so only one multiply-add sits on the state's dependency chain.
        state_ = state_ * keep_ + coef_ * x;
        return state_;
    }
    float Highpass(float x) { return x - Lowpass(x); }

private:
    float coef_ = 0.0f;
    float keep_ = 1.0f;
    float state_ = 0.0f;
};

enum class FilterMode { Lowpass, Highpass, Bandpass };

// State-variable filter (trapezoidal form): stable while the cutoff sweeps. The band-pass output
// has unity gain at the centre, so Q changes the width but not the level.
class StateVariableFilter {
public:
    StateVariableFilter(float cutoffHz_ = 1000.0f, float q_ = 0.707f) { Set(cutoffHz_, q_); }
    void Set(float cutoffHz_, float q_);
    float Process(float x, FilterMode mode_);

private:
    float k_ = 1.414f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace marblix
