#pragma once
// The loop of a small animated picture (a page of how to play): every frame it hands its pose the
// share of the loop reached, on real time, and keeps frames coming while it is shown.
#include <functional>

#include "platform/core/component.hpp"

namespace marblix {

class LessonMotion : public engine::Component {
public:
    float period = 2.4f;              // seconds of one loop
    std::function<void(float)> pose;  // places the picture's parts for a share of the loop, 0 to 1

    void Update() override;
};

}  // namespace marblix
