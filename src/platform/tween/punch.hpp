#pragma once
// A punch: a push along a vector that springs back to where it started in growing, decaying swings.
#include <cstddef>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class Punch {
public:
    static constexpr int kDefaultVibrato = 10;
    static constexpr float kDefaultElasticity = 1.0f;

    struct Segment {
        float duration;  // seconds
        float end;       // seconds from the punch's start at which this swing arrives
        Vec3 offset;     // where this swing arrives, relative to the base
    };

    // strength: the first push. vibrato: swings per second. elasticity (clamped to 0..1): how far the
    // back-swings cross the base. Returns false, and holds no swings, when duration <= 0.
    // Reuses its storage, so rebuilding a recycled punch does not allocate.
    bool Build(Vec3 strength, float duration, int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);

    void Reserve(std::size_t segments) { segments_.reserve(segments); }

    const std::vector<Segment>& Segments() const { return segments_; }
    float Duration() const { return duration_; }

    // Value elapsed seconds in, around base. Every swing eases out, whatever the tween's own ease;
    // at the end it is exactly base.
    Vec3 Evaluate(Vec3 base, float elapsed) const;

private:
    std::vector<Segment> segments_;
    float duration_ = 0;
};

}  // namespace engine
