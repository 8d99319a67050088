/*
 * Computes a track's value at a given time by finding the two keys around it and blending them as
 * the later key's interp says.
 */
#include "platform/anim/animation_clip.hpp"

namespace engine {

Vec3 AnimTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Tracks hold a handful of keys: a linear scan beats anything clever.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    // With keys at 1 and 3, time 1.5 gives t = 0.25, which Smooth turns into about 0.156.
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    switch (b.interp) {
        case Interp::Linear: break;
        case Interp::Smooth: t = t * t * (3 - 2 * t); break;
        case Interp::Step: t = time >= b.time ? 1.0f : 0.0f; break;
    }
    return Lerp(a.value, b.value, t);
}

}  // namespace engine
