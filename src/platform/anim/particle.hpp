#pragma once
// One live particle, as the particle system stores it and hands it out for reading and writing.
#include <algorithm>

#include "platform/core/math.hpp"

namespace engine {

struct Particle {
    Vec3 position;                // in the system's simulation space (world units)
    Vec3 velocity;                // units per second
    float rotation = 0;           // degrees, counter-clockwise
    float angularVelocity = 0;    // degrees per second
    float startSize = 1;          // world units; size over lifetime scales it
    Color startColor;             // colour over lifetime tints it
    float startLifetime = 1;      // seconds
    float remainingLifetime = 1;  // seconds; at 0 the particle is gone

    // 0 when born, 1 when it dies.
    float NormalizedAge() const {
        return startLifetime > 0 ? std::clamp(1.0f - remainingLifetime / startLifetime, 0.0f, 1.0f) : 1.0f;
    }
};

// A value drawn uniformly between min and max (both included); one number means a constant.
struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

}  // namespace engine
