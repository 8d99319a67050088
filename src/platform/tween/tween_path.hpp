#pragma once
// A path for a position tween: straight segments, or a Catmull-Rom curve walked at constant speed.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

enum class PathType { Linear, CatmullRom };

// Near-equality of two floats, relative for large values and practically exact near zero.
bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);  // every component

class TweenPath {
public:
    static constexpr int kDefaultResolution = 10;

    // start is where the target stands when the tween starts. It becomes the first point unless the
    // first waypoint already sits there (a single waypoint always gets the start put in front).
    // Reuses its storage, so rebuilding a recycled path does not allocate.
    void Build(PathType type, Vec3 start, std::span<const Vec3> waypoints, int resolution = kDefaultResolution);
    // Room for paths up to this size, so building them later does not allocate.
    void Reserve(std::size_t points, std::size_t samples);

    PathType Type() const { return type_; }
    int Resolution() const { return resolution_; }
    const std::vector<Vec3>& Points() const { return points_; }  // the start (if put in front) and waypoints
    float Length() const { return length_; }

    // Catmull-Rom only: the outer control points, and the chord-length samples (count + 1 of them, from 0).
    Vec3 ControlStart() const { return controlStart_; }
    Vec3 ControlEnd() const { return controlEnd_; }
    int SampleCount() const { return samples_; }
    const std::vector<float>& SampleLengths() const { return cumulative_; }

    // Position at eased progress p in [0, 1]: along the length for straight paths, at constant speed
    // for curves.
    Vec3 Evaluate(float p) const;

    // The raw parameterisation: for straight paths the share of the length, for curves the share of
    // the sections (which does not move at constant speed).
    Vec3 PointAt(float q) const;
    // Curve parameter that lies at share p of the curve's length; p itself for straight paths.
    float ConstantSpeedFraction(float p) const;

private:
    Vec3 LinearPoint(float p) const;
    Vec3 CurvePoint(float q) const;

    PathType type_ = PathType::Linear;
    int resolution_ = kDefaultResolution;
    std::vector<Vec3> points_;
    // Straight: segment lengths (entry 0 unused) and the share of the length reached at each point.
    // Curve: chord lengths through the samples, cumulative, entry 0 = 0.
    std::vector<float> segment_;
    std::vector<float> times_;
    std::vector<float> cumulative_;
    Vec3 controlStart_{};
    Vec3 controlEnd_{};
    int samples_ = 0;
    float length_ = 0;
};

}  // namespace engine
