/*
 * Collects tracks, keys and events in one clip held by value, then hands out finished copies of
 * it. Key writes to the track appended last, so a track has to be opened before its keys, while
 * Length, Loop and Event concern the whole clip and can come anywhere in the chain. Sorting and
 * the final length wait until Build, so keys and events may be added in any time order.
 */
#include "platform/anim/clip_builder.hpp"

#include <algorithm>

#include "platform/sys/log.hpp"

namespace engine {

ClipBuilder::ClipBuilder(std::string name) { clip_.name = std::move(name); }

ClipBuilder& ClipBuilder::Length(float seconds) {
    explicitLength_ = std::max(0.0f, seconds);
    return *this;
}

ClipBuilder& ClipBuilder::Loop(bool on) {
    clip_.loop = on;
    return *this;
}

ClipBuilder& ClipBuilder::Track(std::string path, AnimProperty property) {
    AnimTrack t;
    t.path = std::move(path);
    t.property = property;
    clip_.tracks.push_back(std::move(t));
    return *this;
}

ClipBuilder& ClipBuilder::Custom(std::string path, PropertyApplier apply) {
    Track(std::move(path), AnimProperty::Custom);
    clip_.tracks.back().custom = std::move(apply);
    return *this;
}

ClipBuilder& ClipBuilder::Key(float time, Vec3 value, Interp interp) {
    if (clip_.tracks.empty()) {
        Log::Error("ClipBuilder " + clip_.name + ": a key needs a track first");
        return *this;
    }
    AnimTrack& t = clip_.tracks.back();
    // On and off cannot blend, so this overrides whatever the caller passed, including the Linear
    // default.
    if (t.property == AnimProperty::Active) interp = Interp::Step;
    t.keys.push_back({std::max(0.0f, time), value, interp});
    return *this;
}

ClipBuilder& ClipBuilder::Key(float time, float value, Interp interp) {
    // With no track open this is false, and the Vec3 overload then reports the error.
    const bool uniform = !clip_.tracks.empty() && clip_.tracks.back().property == AnimProperty::Scale;
    return Key(time, uniform ? Vec3{value, value, value} : Vec3{value, 0, 0}, interp);
}

ClipBuilder& ClipBuilder::Set(float time, bool on) { return Key(time, on ? 1.0f : 0.0f, Interp::Step); }

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
    AnimEvent e;
    e.time = std::max(0.0f, time);
    e.name = std::move(name);
    clip_.events.push_back(std::move(e));
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::function<void()> callback) {
    AnimEvent e;
    e.time = std::max(0.0f, time);
    e.callback = std::move(callback);
    clip_.events.push_back(std::move(e));
    return *this;
}

// Works on a copy, so the builder can be extended and built again without changing clips already
// handed out.
ClipPtr ClipBuilder::Build() const {
    auto clip = std::make_shared<AnimationClip>(clip_);
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    float latest = 0;
    for (auto& t : clip->tracks) {
        // Stable, so keys sharing a time keep the order they were added in.
        std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
        if (!t.keys.empty()) latest = std::max(latest, t.keys.back().time);
    }
    std::stable_sort(clip->events.begin(), clip->events.end(), byTime);
    if (!clip->events.empty()) latest = std::max(latest, clip->events.back().time);
    // A negative value means Length was never called, since Length clamps to 0; Length(0)
    // therefore counts as explicit.
    clip->length = explicitLength_ >= 0 ? explicitLength_ : latest;
    // An event beyond an explicit length could never be reached; keep it at the end instead.
    for (auto& e : clip->events) e.time = std::min(e.time, clip->length);
    return clip;
}

}  // namespace engine
