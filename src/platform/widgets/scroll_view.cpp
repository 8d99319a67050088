/*
 * Moves a content rectangle by writing its anchoredPosition, from finger drags, the mouse wheel,
 * calls by code and a per-frame coasting or spring step. Drag events set the position directly;
 * LateUpdate then turns the distance dragged since the last frame into velocity, which carries the
 * content on after release. CalculateOffset is the shared judge of the ends: it tells how far a
 * proposed move must be corrected, measured in the space of the content's parent. prevPosition_
 * and velocity link the frames, so code that moves the content must keep both consistent, as
 * MoveByCode and ScrollBy do.
 */
#include "platform/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_mask.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

namespace {
// Axis 0 is x and axis 1 is y, so one loop body serves both directions. The const overload also
// takes temporaries such as the result of size().
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an end moves the content less and less, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100 and a pull of 100 past the end, k is 1 - 1 / 1.55, so the content shows
    // about 35.5 units of overshoot.
    float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the target, or started on it without rising above it: land exactly there
    // and at rest instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

void Grow(Vec2& mn, Vec2& mx, Vec3 p) {
    mn.x = std::min(mn.x, p.x);
    mn.y = std::min(mn.y, p.y);
    mx.x = std::max(mx.x, p.x);
    mx.y = std::max(mx.y, p.y);
}
}  // namespace

void ScrollView::Awake() {
    GameObject& go = gameObject();
    if (!go.GetComponent<RectTransform>()) go.AddComponent<RectTransform>();
    if (!go.GetComponent<RectMask>()) go.AddComponent<RectMask>();
}

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Returns false, with both outputs untouched, when the content, the view or the content's parent
// is missing or the parent's placement is not valid. The parent's space is used so that distances
// between bounds can be added straight to anchoredPosition.
bool ScrollView::GetBounds(Bounds& view, Bounds& contentBounds) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return false;
    RectTransform* parent = c->parentRect();
    if (!parent) return false;
    UiPlacement pp = parent->Placement(), vp = v->Placement(), cp = c->Placement();
    if (!pp.valid()) return false;
    Affine toParent = pp.toCanvas.Inverse();
    auto bounds = [&](const UiPlacement& p, Bounds& out) {
        Affine m = toParent * p.toCanvas;
        const Rect& r = p.rect;
        // Starts inside out, so the first corner sets both ends. All four corners are needed
        // because a rotation can make any of them the outermost.
        out.min = {1e30f, 1e30f};
        out.max = {-1e30f, -1e30f};
        Grow(out.min, out.max, m.Apply({r.x, r.y, 0}));
        Grow(out.min, out.max, m.Apply({r.x + r.w, r.y, 0}));
        Grow(out.min, out.max, m.Apply({r.x, r.y + r.h, 0}));
        Grow(out.min, out.max, m.Apply({r.x + r.w, r.y + r.h, 0}));
    };
    bounds(vp, view);
    bounds(cp, contentBounds);
    // Content shorter than the view counts as view-sized, grown away from its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view.size(), axis) - At(contentBounds.size(), axis);
        if (excess > 0) {
            // A view 100 high with content 60 high leaves an excess of 40. With pivot y at 1 all
            // of it goes below, so a short list stays pinned to the top; with 0.5 each side gets
            // 20.
            float pv = At(c->pivot, axis);
            At(contentBounds.min, axis) -= excess * pv;
            At(contentBounds.max, axis) += excess * (1 - pv);
        }
    }
    return true;
}

// Returns what must be added to `delta` to keep the content covering the view, or zero where
// nothing needs correcting. For a view of 0..100 and content of -50..100, a delta of 70 gives
// 20..170, so the offset is -20 and 50 of the move remains.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds v, c;
    if (!GetBounds(v, c)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float mn = At(c.min, axis) + At(delta, axis), mx = At(c.max, axis) + At(delta, axis);
        float minOffset = At(v.min, axis) - mn, maxOffset = At(v.max, axis) - mx;
        // GetBounds makes the content at least as large as the view, so it cannot fall short at
        // both ends at once. The tolerance keeps rounding noise from waking the spring.
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

Vec2 ScrollView::PointerInContentSpace(Vec2 screen) const {
    RectTransform* c = content.Get();
    RectTransform* parent = c ? c->parentRect() : nullptr;
    return parent ? parent->ScreenToLocal(screen) : screen;
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (horizontal) c->anchoredPosition.x = position.x;
    if (vertical) c->anchoredPosition.y = position.y;
}

// The share of the hidden length that lies before the view's lower edge: a view of 0..100 over
// content of -150..150 hides 200 with a gap of 150, giving 0.75. It is not clamped, so a stretched
// list reports values below 0 or above 1.
Vec2 ScrollView::normalizedPosition() const {
    Vec2 out;
    Bounds v, c;
    if (!GetBounds(v, c)) return out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(c.size(), axis) - At(v.size(), axis);
        float gap = At(v.min, axis) - At(c.min, axis);
        // Nothing is hidden, so the division is avoided and the answer is one end or the other.
        if (hidden <= 0.001f)
            At(out, axis) = gap > 0.001f ? 1.0f : 0.0f;
        else
            At(out, axis) = gap / hidden;
    }
    return out;
}

// Runs the formula of normalizedPosition backwards: 0.75 with 200 hidden puts the content's lower
// edge 150 before the view's. The axis switches are not looked at here; SetNormalizedPosition
// checks them before calling.
void ScrollView::SetAxis(int axis, float value) {
    RectTransform* ct = content.Get();
    Bounds v, c;
    if (!ct || !GetBounds(v, c)) return;
    if (movementType != MovementType::Unrestricted) value = std::clamp(value, 0.0f, 1.0f);
    float hidden = At(c.size(), axis) - At(v.size(), axis);
    float wantMin = At(v.min, axis) - value * hidden;
    At(ct->anchoredPosition, axis) += wantMin - At(c.min, axis);
}

template <class Move>
void ScrollView::MoveByCode(Move move) {
    if (!havePrev_) NotifyIfMoved();  // a list not looked at yet still tells of this move
    move();
    // Without this, LateUpdate would take the jump for finger movement during a drag and turn it
    // into speed.
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition;
    NotifyIfMoved();
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    MoveByCode([&] {
        if (horizontal) SetAxis(0, value.x);
        if (vertical) SetAxis(1, value.y);
    });
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    MoveByCode([&] { SetAxis(1, value); });
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    MoveByCode([&] { SetAxis(0, value); });
}

void ScrollView::NotifyIfMoved() {
    Vec2 now = normalizedPosition();
    if (!havePrev_) {
        // The first look only records where the list starts.
        havePrev_ = true;
        lastNotified_ = now;
        return;
    }
    if (std::fabs(now.x - lastNotified_.x) < 1e-6f && std::fabs(now.y - lastNotified_.y) < 1e-6f) return;
    // Stored before the listeners run, because one that moves the list from its callback comes
    // back here and must be compared with this value.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

// Old coasting speed is dropped, so it does not blend into the speed of the new drag.
void ScrollView::OnInitializePotentialDrag(PointerEvent&) { velocity = {}; }

void ScrollView::OnBeginDrag(PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Records the starting value before the first move, so that move is reported.
    if (!havePrev_) NotifyIfMoved();
    dragging_ = true;
    // From the press on: the content stays under the finger, the drag threshold included.
    pointerStart_ = PointerInContentSpace(e.pressPosition);
    contentStart_ = c->anchoredPosition;
}

// The position is worked out from the start of the drag, not added up event by event. A finger
// that goes past an end and comes back therefore finds the content at the same spot under it.
void ScrollView::OnDrag(PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    Vec2 delta = PointerInContentSpace(e.position) - pointerStart_;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 position = contentStart_ + delta;
    // The bounds describe the content where it is now, so the move is given relative to the
    // current position, not to contentStart_.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition);
    // This puts the content exactly at the end; an elastic list then gives back the softened part
    // of the overshoot below.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds v, b;
        if (GetBounds(v, b))
            for (int axis = 0; axis < 2; ++axis)
                if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(v.size(), axis));
    }
    SetContentPosition(position);
}

// The velocity gathered during the drag is left alone: LateUpdate coasts on with it.
void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::TakeWheel() {
    const InputState* in = Input::state;
    RectTransform* c = content.Get();
    if (!in || !c || dragging_ || (in->wheel.x == 0 && in->wheel.y == 0)) return;
    // The raycast is reached only when the wheel has turned. Climbing the parents from the object
    // hit lets a row or label inside the list count as the list itself, while something lying on
    // top from elsewhere keeps the wheel away.
    const EventSystem* events = EventSystem::Of(world());
    const Graphic* top = events ? events->Raycast(in->mousePosition) : nullptr;
    const GameObject* hit = top ? &top->gameObject() : nullptr;
    while (hit && hit != &gameObject()) hit = hit->parent();
    if (!hit) return;
    // Turning the wheel towards the player shows what lies further down (or right).
    ScrollBy({-in->wheel.x * kWheelStep, -in->wheel.y * kWheelStep});
}

void ScrollView::ScrollBy(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c || dragging_) return;
    MoveByCode([&] {
        // Otherwise leftover coasting would carry the content on from the new place.
        velocity = {};
        if (!horizontal) delta.x = 0;
        if (!vertical) delta.y = 0;
        Vec2 position = c->anchoredPosition + delta;
        // Elastic lists also stop dead at the ends here, with no stretch.
        position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    });
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    TakeWheel();
    float dt = world().time().unscaledDeltaTime;
    if (!dragging_ && dt > 0) {
        // With no move proposed, this is how far the content already lies beyond an end, perhaps
        // because it was dragged there or has shrunk.
        Vec2 offset = CalculateOffset({});
        if (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) {
            Vec2 position = c->anchoredPosition;
            for (int axis = 0; axis < 2; ++axis) {
                if (axis == 0 ? !horizontal : !vertical) {
                    At(velocity, axis) = 0;
                    continue;
                }
                float& v = At(velocity, axis);
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    float p = At(position, axis);
                    // The spring's target is the end itself, the current position plus its
                    // correction.
                    At(position, axis) = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                    if (std::fabs(v) < 1) v = 0;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135 a speed of 1000 is about 367 after half a second and 135 after one,
                    // however many frames that took. Below 1 it counts as rest, so a settled list
                    // skips this block.
                    v *= std::pow(decelerationRate, dt);
                    if (std::fabs(v) < 1) v = 0;
                    At(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Checked after the step, so a fast list cannot overshoot for a frame, and content
                // already beyond an end is put back at once.
                Vec2 clamp = CalculateOffset(position - c->anchoredPosition);
                position += clamp;
                if (clamp.x != 0) velocity.x = 0;  // coasting stops at the end
                if (clamp.y != 0) velocity.y = 0;
            }
            SetContentPosition(position);
        }
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        // Blends in a share of each frame's speed, about one sixth at 60 frames per second and the
        // whole from 0.1 s up, so a single uneven frame does not decide the flick.
        velocity = velocity + (now - velocity) * std::min(1.0f, dt * 10);
    }
    // Updated with or without a drag, else the first dragged frame would count earlier coasting as
    // finger movement.
    prevPosition_ = c->anchoredPosition;
    NotifyIfMoved();
}

}  // namespace engine
