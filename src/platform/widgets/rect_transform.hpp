#pragma once
// A UI rectangle: anchors in the parent's rectangle, a pivot, an anchored position and a size delta,
// all in canvas units. The object's Transform still counts: localScale and localRotation act around
// the pivot (a dialog pops in by scale) and localPosition adds to anchoredPosition (so position
// tweens move UI objects too).
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/widgets/ui_placement.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Selectable;
class RectMask;

enum class Axis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const;
    // The full placement; forDrawing adds the pressed look of buttons (scale, tint).
    UiPlacement Placement(bool forDrawing = false) const;

    Rect CanvasRect() const;  // axis-aligned bounds in root canvas units (origin bottom-left)
    Rect ScreenRect() const;  // axis-aligned bounds in screen pixels (origin bottom-left)
    // Corners in screen pixels (origin bottom-left): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;

    // Between these calls nothing moves (a frame being collected, a raycast): each placement is
    // worked out once and reused by the children. Nested calls are fine.
    static void BeginBatch();
    static void EndBatch();

    RectTransform* parentRect() const;
    Canvas* canvas() const;  // the root canvas above, or none

    // Layout helpers.
    void SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent, inset from its edges.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Fixed anchor point: the pivot sits at `position` from the anchor, with the given size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_ = {0.5f, 0.5f});
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

private:
    struct Links {
        unsigned long long stamp = ~0ull;
        Handle<RectTransform> parent;
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<Selectable> selectable;
        Handle<RectMask> mask;
    };
    const Links& links() const;
    Vec2 ParentSize() const;
    UiPlacement Compute(bool forDrawing) const;
    mutable Links links_;
    mutable UiPlacement memo_[2];
    mutable unsigned long long memoBatch_[2] = {0, 0};
};

}  // namespace engine
