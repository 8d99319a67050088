/*
 * Converts points between a widget's local space and the screen and tests them against its
 * rectangle and clip; screen points count y from the bottom while toScreen and clip count from the
 * top, so y is flipped (100 of 600 becomes 500).
 */
#include "platform/widgets/ui_placement.hpp"

#include <algorithm>

namespace engine {

Vec2 UiPlacement::ScreenToLocal(Vec2 screen) const {
    Vec3 p = toScreen.Inverse().Apply(Vec3(screen.x, static_cast<float>(screenHeight) - screen.y, 0));
    return {p.x, p.y};
}

Vec2 UiPlacement::LocalToScreen(Vec2 local) const {
    Vec3 p = toScreen.Apply(Vec3(local.x, local.y, 0));
    return {p.x, static_cast<float>(screenHeight) - p.y};
}

// The upright box around all four corners, so for a rotated widget it is larger than the widget.
Rect UiPlacement::ScreenBoundsTopLeft() const {
    const Vec3 pts[4] = {{rect.x, rect.y, 0},
                         {rect.x + rect.w, rect.y, 0},
                         {rect.x + rect.w, rect.y + rect.h, 0},
                         {rect.x, rect.y + rect.h, 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& q : pts) {
        Vec3 s = toScreen.Apply(q);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiPlacement::ContainsScreenPoint(Vec2 screen) const {
    if (!valid()) return false;
    if (clipped && !clip.Contains({screen.x, static_cast<float>(screenHeight) - screen.y})) return false;
    // Testing in local space keeps the hit exact under rotation.
    return rect.Contains(ScreenToLocal(screen));
}

bool UiPlacement::ClippedAway() const {
    if (!clipped) return false;
    Rect b = ScreenBoundsTopLeft();
    // Strict comparisons: a box that just touches the clip's edge still counts as visible.
    return b.x > clip.x + clip.w || b.x + b.w < clip.x || b.y > clip.y + clip.h || b.y + b.h < clip.y;
}

}  // namespace engine
