#pragma once
// Easing curves: map a tween's 0..1 progress to the 0..1 share of its change.

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InQuart, OutQuart };

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is position / duration, always within [0, 1].
constexpr float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float s = t - 1;
            return -(s * s * s * s - 1);
        }
    }
    return t;
}

// A zero-length tween is finished the moment it runs, so it reads as fully eased.
constexpr float EaseValue(Ease ease, float elapsed, float duration) {
    return duration > 0 ? EaseValue(ease, elapsed / duration) : 1.0f;
}

}  // namespace engine
