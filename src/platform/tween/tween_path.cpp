/*
 * Build turns a start and its waypoints into measured points, and the const queries then read them
 * without changing anything. Evaluate passes progress through ConstantSpeedFraction and hands the
 * result to PointAt, which picks the straight or the curved formula. Straight paths look up each
 * point's share of the length, while curves look up a table of summed chord lengths. Build has to
 * come first: with no points, PointAt returns a zero vector.
 */
#include "platform/tween/tween_path.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, so near 1000 it is about 0.001. The tiny
    // floor keeps it above zero, because the comparison is strict and two zeros would otherwise
    // count as different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

bool Approximately(Vec3 a, Vec3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

void TweenPath::Build(PathType type, Vec3 start, std::span<const Vec3> waypoints, int resolution) {
    type_ = type;
    resolution_ = std::max(1, resolution);
    points_.clear();
    segment_.clear();
    times_.clear();
    cumulative_.clear();
    controlStart_ = controlEnd_ = Vec3{};
    samples_ = 0;
    length_ = 0;

    // The size test comes first, so front() is not reached on an empty span. Either way at least
    // one point is stored.
    if (waypoints.size() <= 1 || !Approximately(waypoints.front(), start)) points_.push_back(start);
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    const std::size_t n = points_.size();

    if (type_ == PathType::Linear) {
        segment_.resize(n, 0.0f);
        times_.resize(n, 0.0f);
        for (std::size_t k = 1; k < n; ++k) {
            segment_[k] = Distance(points_[k], points_[k - 1]);
            length_ += segment_[k];
        }
        float sum = 0;
        for (std::size_t k = 1; k < n; ++k) {
            sum += segment_[k];
            // Segments of length 3 and 1 give shares 0.75 and 1. When all points coincide, the
            // share is 1, which avoids dividing by zero.
            times_[k] = length_ > 0 ? sum / length_ : 1.0f;
        }
        return;
    }

    // A lone point leaves length and sample count at 0, so the queries skip the table and return
    // that point.
    if (n < 2) return;
    // The curve leaves the start with no tangent (the second point, not mirrored) and runs on past
    // the end by mirroring the last point.
    controlStart_ = points_[1];
    controlEnd_ = points_[n - 1] + (points_[n - 1] - points_[n - 2]);

    // Counted per point, not per section: 3 points at resolution 10 give 30 samples and 31 table
    // entries.
    samples_ = static_cast<int>(n) * resolution_;
    cumulative_.resize(static_cast<std::size_t>(samples_) + 1, 0.0f);
    Vec3 previous = CurvePoint(0.0f);
    float sum = 0;
    for (int m = 1; m <= samples_; ++m) {
        const Vec3 current = CurvePoint(static_cast<float>(m) / static_cast<float>(samples_));
        sum += Distance(current, previous);
        cumulative_[static_cast<std::size_t>(m)] = sum;
        previous = current;
    }
    length_ = sum;
}

void TweenPath::Reserve(std::size_t points, std::size_t samples) {
    points_.reserve(points);
    segment_.reserve(points);
    times_.reserve(points);
    cumulative_.reserve(samples + 1);
}

Vec3 TweenPath::Evaluate(float p) const { return PointAt(ConstantSpeedFraction(p)); }

Vec3 TweenPath::PointAt(float q) const {
    if (points_.empty()) return Vec3{};
    return type_ == PathType::Linear ? LinearPoint(q) : CurvePoint(q);
}

float TweenPath::ConstantSpeedFraction(float p) const {
    if (type_ == PathType::Linear) return p;
    if (p > 0 && p < 1 && length_ > 0 && samples_ > 0) {
        const float target = length_ * p;
        // The first sample that lies beyond the target length; entry 0 is 0 and never does.
        const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
        if (it == cumulative_.end()) return 1.0f;  // rounding put the target at the very end
        const auto m = static_cast<std::size_t>(it - cumulative_.begin());
        const float l0 = cumulative_[m - 1];
        const float l1 = cumulative_[m];
        const float step = 1.0f / static_cast<float>(samples_);
        const float q0 = static_cast<float>(m - 1) / static_cast<float>(samples_);
        const float span = l1 - l0;
        // Interpolates inside the chord that holds the target. With table 0, 1, 4 and p = 0.5 the
        // target is 2, so q is 0.5 + 1/3 * 0.5, about 0.667.
        p = span > 0 ? q0 + (target - l0) / span * step : q0;
    }
    return std::clamp(p, 0.0f, 1.0f);
}

Vec3 TweenPath::LinearPoint(float p) const {
    const std::size_t n = points_.size();
    // The private point functions call front() unchecked and rely on PointAt having ruled out an
    // empty path.
    if (p <= 0 || n < 2 || length_ <= 0) return points_.front();
    if (p >= 1) return points_.back();  // exactly on the destination, free of rounding
    // First point whose share of the length reaches p; past the last (rounding) means the last segment.
    std::size_t k = 1;
    while (k < n - 1 && times_[k] < p) ++k;
    const Vec3 from = points_[k - 1];
    const Vec3 to = points_[k];
    // With segments 3 and 1, p = 0.875 picks the second one and goes 4 * (0.875 - 0.75) = 0.5
    // along it.
    const float along = std::min(length_ * (p - times_[k - 1]), segment_[k]);
    // A zero-length segment between duplicate points also returns here, before its direction would
    // be normalized.
    if (along >= segment_[k]) return to;
    return from + (to - from).Normalized() * along;
}

Vec3 TweenPath::CurvePoint(float q) const {
    const std::size_t n = points_.size();
    if (n < 2) return points_.front();
    if (q >= 1) return points_[n - 1];
    q = std::max(q, 0.0f);
    const int sections = static_cast<int>(n) - 1;
    const float scaled = q * static_cast<float>(sections);
    // Four points make 3 sections, so q = 0.5 scales to 1.5: section 1, halfway. The min keeps
    // rounding from stepping past the last section.
    const int j = std::min(sections - 1, static_cast<int>(std::floor(scaled)));
    const float u = scaled - static_cast<float>(j);
    const auto sj = static_cast<std::size_t>(j);

    const Vec3 a = j == 0 ? controlStart_ : points_[sj - 1];
    const Vec3 b = points_[sj];
    const Vec3 c = points_[sj + 1];
    const Vec3 d = sj + 2 > n - 1 ? controlEnd_ : points_[sj + 2];
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 this reduces to b and at u = 1 to c, so the curve passes through every point.
    return ((-a + b * 3.0f - c * 3.0f + d) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (c - a) * u + b * 2.0f) *
           0.5f;
}

}  // namespace engine
