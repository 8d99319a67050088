#pragma once
// Marks a component that takes drags (OnBeginDrag, OnDrag, OnEndDrag). A drag goes to the nearest
// such component at or above the pressed object, so a list scrolls when a drag starts on a button in it.
#include "platform/core/pointer_event.hpp"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press landed at or beneath this handler and may become a drag (a list stops its coasting).
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
};

}  // namespace engine
