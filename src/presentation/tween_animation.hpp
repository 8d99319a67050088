#pragma once
// A looping hop with a little squash on a child of its object, started and paused on demand: the
// selected look of the item demonstration's balls.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/tween.hpp"

namespace engine {
class Transform;
}

namespace marblix {

class TweenAnimation : public engine::Component {
public:
    std::string targetPath = "Ball/Texture";  // the child that hops; "" for this object
    float height = 0.1f;                      // local units at the top of a hop
    float period = 0.5f;                      // seconds per hop
    float squash = 0.08f;                     // share the picture widens on landing

    // Starts (or resumes) hopping.
    void Play();
    // Stops hopping and puts the picture back at rest.
    void Pause();
    bool isPlaying() const { return _playing; }

private:
    engine::Transform* Target();
    void Hop();
    void Pose(float phase_);

    engine::TweenRef _tween;
    engine::Transform* _target = nullptr;
    engine::Vec3 _restPosition;
    engine::Vec3 _restScale = engine::Vec3::One();
    bool _playing = false;
};

}  // namespace marblix
