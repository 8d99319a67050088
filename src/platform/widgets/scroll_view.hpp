#pragma once
// A scrolling list: its content rectangle follows the dragging finger, coasts on with slowing speed
// after a flick, and is held at (or springs back to) the ends. The viewport clips the content.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/widgets/drag_handler.hpp"
#include "platform/widgets/ui_event.hpp"

namespace engine {

class RectTransform;

class ScrollView : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // Canvas units the content moves for one notch of the mouse wheel.
    static constexpr float kWheelStep = 60;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: this object's rectangle (which then clips)
    bool vertical = true;
    bool horizontal = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back from beyond an end
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of speed kept after one second of coasting
    Vec2 velocity;                    // canvas units per second

    // 0 at the bottom (left) end, 1 at the top (right) end.
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    // Moves the content's position by `delta` canvas units, held at its ends, and reports the move
    // (+y lifts the content, so a list shows what lies further down).
    void ScrollBy(Vec2 delta);
    bool isDragging() const { return dragging_; }

    void Awake() override;
    void LateUpdate() override;
    bool HandlesPointer() const override { return true; }
    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform* View() const;
    // Viewport and content bounds in the space of the content's parent.
    bool GetBounds(Bounds& view, Bounds& content) const;
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 PointerInContentSpace(Vec2 screen) const;
    void SetContentPosition(Vec2 position);
    void NotifyIfMoved();
    // A move made by code, heard by the listeners as a move of the player's would be.
    template <class Move>
    void MoveByCode(Move move);
    void SetAxis(int axis, float value);
    // The wheel over this list (the topmost thing under the pointer lies in it) moves the content,
    // stopping at the ends.
    void TakeWheel();

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
    Vec2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace engine
