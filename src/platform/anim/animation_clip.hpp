#pragma once
// An animation: keyframed property tracks on the object and its children, and events at times.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/anim_property.hpp"
#include "platform/core/math.hpp"

namespace engine {

// How a track travels from the previous key to this one.
enum class Interp {
    Linear,
    Smooth,  // ease in and out
    Step,    // hold the previous value, jump on arrival
};

struct Keyframe {
    float time = 0;
    Vec3 value;
    Interp interp = Interp::Linear;
};

struct AnimTrack {
    std::string path;  // child path from the animator's object, "" for the object itself
    AnimProperty property = AnimProperty::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time
    PropertyApplier custom;      // the writer of a Custom track

    // Before the first key: its value; after the last: the last value.
    Vec3 Evaluate(float time) const;
};

struct AnimEvent {
    float time = 0;
    std::string name;  // dispatched to the animator's handlers when no callback is set
    std::function<void()> callback;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

// Clips are immutable once built, so one clip can serve many animators.
using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
