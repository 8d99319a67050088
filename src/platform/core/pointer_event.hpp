#pragma once
#include "platform/core/math.hpp"

namespace engine {

// A pointer event in screen pixels, origin at the bottom-left corner.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event of this gesture
    int pointerId = 0;
    bool used = false;  // a handler may mark the event as taken
};

}  // namespace engine
