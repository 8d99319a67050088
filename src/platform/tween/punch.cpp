#include "platform/tween/punch.hpp"

#include <algorithm>

#include "platform/tween/easing.hpp"

namespace engine {

bool Punch::Build(Vec3 strength, float duration, int vibrato, float elasticity) {
    segments_.clear();
    duration_ = 0;
    if (!(duration > 0)) return false;
    duration_ = duration;
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);

    // Counted and summed in single precision: vibrato 10 over 0.7 s must give 7 swings, as it does
    // in float (double would truncate 6.99999988 to 6).
    const float swings = static_cast<float>(vibrato) * duration;
    const int n = std::max(2, static_cast<int>(swings));
    const auto count = static_cast<std::size_t>(n);
    segments_.resize(count);

    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(n);
        const float d = duration * share;
        sum += d;
        segments_[static_cast<std::size_t>(i)].duration = d;
    }
    // Swings grow in length; rescale so they add up to the punch's duration.
    const float scale = duration / sum;
    float end = 0;
    for (int i = 0; i < n; ++i) {
        Segment& s = segments_[static_cast<std::size_t>(i)];
        s.duration *= scale;
        end += s.duration;
        s.end = end;
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        if (i == n - 1)
            s.offset = Vec3{};
        else if (i == 0)
            s.offset = strength;
        else if (i % 2 != 0)
            s.offset = strength * (-elasticity * decay);
        else
            s.offset = strength * decay;
    }
    return true;
}

Vec3 Punch::Evaluate(Vec3 base, float elapsed) const {
    if (segments_.empty()) return base;
    // The swing under way: the first whose end is not yet passed; past every end (rounding) is the last.
    std::size_t i = 0;
    const std::size_t last = segments_.size() - 1;
    while (i < last && elapsed > segments_[i].end) ++i;
    const Segment& s = segments_[i];
    const float begin = i == 0 ? 0.0f : segments_[i - 1].end;
    const float local = std::clamp(elapsed - begin, 0.0f, s.duration);
    const float t = s.duration > 0 ? EaseValue(Ease::OutQuad, local / s.duration) : 1.0f;

    const Vec3 to = base + s.offset;
    if (t >= 1) return to;
    const Vec3 from = i == 0 ? base : base + segments_[i - 1].offset;
    return from + (to - from) * t;
}

}  // namespace engine
