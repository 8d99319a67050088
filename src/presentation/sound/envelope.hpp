#pragma once
// Attack-decay-sustain-release envelope, run sample by sample (no exp per sample, so long
// renders stay cheap). Attack and release have zero slope at both ends: no clicks.
#include <cstddef>

namespace marblix {

struct Adsr {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds to fall 95 % of the way to `sustain`
    float sustain = 0.7f;   // level while held, 0..1
    float release = 0.1f;   // seconds from the end of the gate to silence

    friend bool operator==(const Adsr&, const Adsr&) = default;
};

class EnvelopeGenerator {
public:
    // `gate`: seconds the note is held; the release follows it.
    EnvelopeGenerator(const Adsr& adsr_, float gate_);

    float Next() {
        const std::size_t n = n_++;
        if (n < gateFrames_) {
            if (n < attackFrames_) {
                const float x = static_cast<float>(n) * attackScale_;
                level_ = x * x * (3.0f - 2.0f * x);  // smoothstep
            } else {
                // Decay: the excess over the sustain level shrinks geometrically. It is cut to zero
                // once inaudible, since a value creeping toward zero turns denormal, and those are slow.
                excess_ = n == attackFrames_ ? 1.0f - sustain_ : (excess_ > 1e-6f ? excess_ * decayCoef_ : 0.0f);
                level_ = sustain_ + excess_;
            }
            releaseFrom_ = level_;
            return level_;
        }
        const std::size_t r = n - gateFrames_;
        if (r >= releaseFrames_) return 0.0f;
        const float left = 1.0f - static_cast<float>(r) * releaseScale_;
        return releaseFrom_ * left * left;
    }
    std::size_t LengthFrames() const { return gateFrames_ + releaseFrames_; }

private:
    std::size_t n_ = 0;
    std::size_t attackFrames_;
    std::size_t gateFrames_;
    std::size_t releaseFrames_;
    float attackScale_;
    float releaseScale_;
    float sustain_;
    float decayCoef_;
    float level_ = 0.0f;
    float excess_ = 0.0f;
    float releaseFrom_ = 0.0f;
};

}  // namespace marblix
