#pragma once
// Fluent authoring of clips in code:
//   ClipBuilder("Close").Scale("Panel").Key(0, 1.0f).Key(0.25f, 0.0f, Interp::Smooth)
//       .Alpha().Key(0, 1.0f).Key(0.25f, 0.0f).Event(0.25f, "Hide").Build();
// Key() adds to the track opened last. The length defaults to the latest key or event.
#include <functional>
#include <string>

#include "platform/anim/animation_clip.hpp"

namespace engine {

class ClipBuilder {
public:
    explicit ClipBuilder(std::string name = {});

    ClipBuilder& Length(float seconds);
    ClipBuilder& Loop(bool on = true);

    // Open a track on the object at `path` ("" for the animator's own object).
    ClipBuilder& Track(std::string path, AnimProperty property);
    ClipBuilder& Position(std::string path = {}) { return Track(std::move(path), AnimProperty::LocalPosition); }
    ClipBuilder& Anchored(std::string path = {}) { return Track(std::move(path), AnimProperty::AnchoredPosition); }
    ClipBuilder& Scale(std::string path = {}) { return Track(std::move(path), AnimProperty::Scale); }
    ClipBuilder& Rotation(std::string path = {}) { return Track(std::move(path), AnimProperty::Rotation); }
    ClipBuilder& Alpha(std::string path = {}) { return Track(std::move(path), AnimProperty::Alpha); }
    // Active tracks step: the object switches exactly at each key.
    ClipBuilder& Active(std::string path = {}) { return Track(std::move(path), AnimProperty::Active); }
    ClipBuilder& Custom(std::string path, PropertyApplier apply);

    ClipBuilder& Key(float time, Vec3 value, Interp interp = Interp::Linear);
    // A float is uniform on Scale tracks (x = y = z) and the x value elsewhere.
    ClipBuilder& Key(float time, float value, Interp interp = Interp::Linear);
    // A key of an Active track: on or off from `time`.
    ClipBuilder& Set(float time, bool on);

    ClipBuilder& Event(float time, std::string name);
    ClipBuilder& Event(float time, std::function<void()> callback);

    ClipPtr Build() const;

private:
    AnimationClip clip_;
    float explicitLength_ = -1;
};

}  // namespace engine
