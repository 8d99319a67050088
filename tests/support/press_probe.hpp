#pragma once
// Counts the frames in which game code saw a press: what a board behind a cover or a popup would see.
#include "platform/core/component.hpp"
#include "platform/core/input.hpp"

namespace testsupport {

struct WorldPressProbe : engine::Component {
    int presses = 0;
    void Update() override { presses += engine::Input::GetMouseButtonDown() ? 1 : 0; }
};

}  // namespace testsupport
