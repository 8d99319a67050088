#pragma once
// Where a UI rectangle is this moment, and what its ancestors hand down to it.
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace engine {

class Canvas;

struct UiPlacement {
    Affine toCanvas;  // local units (origin at the pivot, y up) -> root canvas units (origin bottom-left)
    Affine toScreen;  // local units -> screen pixels (origin top-left, y down), as drawn
    Rect rect;        // the rectangle in local units
    float alpha = 1;  // product of the canvas groups above
    Color tint;       // product of the button states above (pressed, disabled)
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;                 // screen pixels, origin top-left, when clipped by a mask above
    Canvas* canvas = nullptr;  // the root canvas; none: not on a canvas, nothing is drawn
    int sortingOrder = 0;
    float scale = 1;  // screen pixels per canvas unit
    int screenHeight = 0;

    bool valid() const { return canvas != nullptr; }
    // Screen pixels with the origin bottom-left (pointer coordinates) <-> local units.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    // Axis-aligned bounds of the rectangle on screen, origin top-left.
    Rect ScreenBoundsTopLeft() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Wholly outside the mask above it: nothing of it can show (rows scrolled out of a list).
    bool ClippedAway() const;
};

}  // namespace engine
