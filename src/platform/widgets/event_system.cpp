/*
 * Turns the frame's mouse state into press, drag, release and click calls on components. Process
 * hands the pointer to Press, Move or Release, and runs Press and Release together when a tap fits
 * in one frame. Press raycasts and picks the press and drag targets, and later moves go to that
 * drag target wherever the pointer is. Both targets sit in handles and are tested again before
 * most calls, because a callback can disable or remove them.
 */
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/widget_animation.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/drag_handler.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

namespace {
struct Hit {
    Graphic* graphic = nullptr;
    int order = 0;
};

// Same walk as drawing: components in order, then children; later means drawn above.
void Visit(GameObject* obj, Vec2 screen, Hit& best) {
    // An inactive object ends the walk here, so nothing beneath it can be hit; a disabled
    // component drops only itself.
    if (obj->IsDestroyed() || !obj->activeSelf()) return;
    for (const auto& c : obj->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget) continue;
        UiPlacement p = g->rectTransform()->Placement();
        if (!p.valid() || !p.blocksRaycasts) continue;
        if (!g->HitTest(screen, p)) continue;
        // Equal orders go to the later graphic: with orders 0, 5, 5, 0 in walk order, the third
        // one wins.
        if (!best.graphic || p.sortingOrder >= best.order) {
            best.graphic = g;
            best.order = p.sortingOrder;
        }
    }
    for (std::size_t i = 0; i < obj->children().size(); ++i) Visit(obj->children()[i].get(), screen, best);
}
}  // namespace

EventSystem* EventSystem::Of(World& world) { return world.FindObjectOfType<EventSystem>(true); }

EventSystem* EventSystem::Install(World& world) {
    RegisterWidgetAnimation();
    if (EventSystem* es = Of(world)) return es;
    GameObject* go = world.CreateObject("EventSystem");
    world.DontDestroyOnLoad(go);
    auto* es = go->AddComponent<EventSystem>();
    // The system's callback can outlast the component, so it holds a handle and does nothing once
    // that is empty.
    Handle<EventSystem> h(es);
    es->systemId_ = world.AddSystem(FrameStage::Input, [h] {
        if (EventSystem* e = h.Get()) e->Process();
    });
    return es;
}

void EventSystem::OnDestroy() {
    if (systemId_) world().RemoveSystem(systemId_);
    systemId_ = 0;
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    Hit best;
    const auto& roots = world().roots();
    RectTransform::BeginBatch();
    for (std::size_t i = 0; i < roots.size(); ++i) Visit(roots[i].get(), screen, best);
    RectTransform::EndBatch();
    return best.graphic;
}

bool EventSystem::Usable(Component* c) { return c && !c->IsDestroyed() && c->isActiveAndEnabled(); }

Component* EventSystem::HandlerFor(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        for (const auto& c : o->components())
            if (!c->IsDestroyed() && c->enabled() && c->HandlesPointer()) return c.get();
    return nullptr;
}

Component* EventSystem::DragHandlerFor(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        for (const auto& c : o->components())
            if (!c->IsDestroyed() && c->enabled() && dynamic_cast<DragHandler*>(c.get())) return c.get();
    return nullptr;
}

PointerEvent EventSystem::Event(Vec2 at, Vec2 delta) const {
    PointerEvent e;
    e.position = at;
    e.pressPosition = pressPosition_;
    e.delta = delta;
    return e;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    InputState& in = world().input();
    Vec2 at = in.mousePosition;
    if (in.buttonDown && in.buttonUp && !in.button) {
        // Pressed and released within one frame.
        if (active_) Release(at, false);
        Press(at);
        if (active_) Release(at, true);
    } else if (in.buttonDown) {
        if (active_) Release(at, false);  // the release of the last gesture got lost: no click
        Press(at);
    } else if (active_) {
        // A button that is no longer held also ends the gesture, even if no buttonUp was seen.
        if (in.buttonUp || !in.button)
            Release(at, true);
        else
            Move(at);
    }
    // Press claims its own frame, even for a tap that is already over here; this claims the later
    // frames while the gesture lasts.
    if (active_) in.pressTakenByUI = true;
}

void EventSystem::Press(Vec2 at) {
    Graphic* hit = Raycast(at);
    if (!hit) return;  // the world's press
    world().input().pressTakenByUI = true;
    active_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = at;
    press_.Reset(HandlerFor(&hit->gameObject()));
    drag_.Reset(DragHandlerFor(&hit->gameObject()));
    PointerEvent e = Event(at, {});
    if (Component* d = drag_.Get()) dynamic_cast<DragHandler*>(d)->OnInitializePotentialDrag(e);
    // Tested after OnInitializePotentialDrag, whose code may have disabled the press target.
    if (Component* p = press_.Get(); Usable(p)) p->OnPointerDown(e);
}

void EventSystem::Move(Vec2 at) {
    Component* d = drag_.Get();
    if (!d || !Usable(d)) return;
    if (!dragging_) {
        // lastPosition_ stays put below the threshold. After a press at (100, 100) with threshold
        // 10, (106, 107) is about 9.2 away and does nothing, while (106, 108) is exactly 10 away
        // and starts the drag with a delta of (6, 8).
        if ((at - pressPosition_).Length() < dragThreshold) return;
        dragging_ = true;
        // The drag takes over: a pressed button under it is let go and will not click.
        Component* p = press_.Get();
        // A component that is both targets keeps its press, so it still gets OnPointerUp at the
        // release, but no click.
        if (p != d) {
            PointerEvent up = Event(at, {});
            if (Usable(p)) p->OnPointerUp(up);
            press_.Reset();
        }
        // The first drag step reaches back to the press, so the steps add up to the whole movement.
        PointerEvent e = Event(at, at - pressPosition_);
        d->OnBeginDrag(e);
        if (Usable(d)) d->OnDrag(e);
        lastPosition_ = at;
        return;
    }
    if (at == lastPosition_) return;
    PointerEvent e = Event(at, at - lastPosition_);
    lastPosition_ = at;
    d->OnDrag(e);
}

void EventSystem::Release(Vec2 at, bool allowClick) {
    // Delivers the movement since the last step first, so the drag's deltas add up to the release
    // point.
    if (dragging_) Move(at);
    PointerEvent e = Event(at, at - lastPosition_);
    Component* p = press_.Get();
    bool wasDragging = dragging_;
    Handle<Component> drag = drag_;
    // Cleared before the callbacks, so code they run sees no gesture in progress; the local copies
    // carry what is still needed.
    active_ = dragging_ = false;
    press_.Reset();
    drag_.Reset();
    if (Usable(p)) {
        p->OnPointerUp(e);
        if (allowClick && !wasDragging && Usable(p)) {
            // A click needs the release to land on a graphic whose handler is still p, so pressing
            // a button's label and releasing on its background counts.
            Graphic* hit = Raycast(at);
            if (hit && HandlerFor(&hit->gameObject()) == p) p->OnPointerClick(e);
        }
    }
    if (wasDragging)
        if (Component* d = drag.Get(); Usable(d)) d->OnEndDrag(e);
}

}  // namespace engine
