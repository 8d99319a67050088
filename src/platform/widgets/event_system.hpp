#pragma once
// Sends the pointer to the UI: on a press, the top-most raycast target under it (the last drawn)
// takes the whole gesture, and the world's input never sees it. Press, release and click go to the
// nearest component at or above that target that handles the pointer; drags go to the nearest
// DragHandler at or above it.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/pointer_event.hpp"

namespace engine {

class World;
class Graphic;
class GameObject;

class EventSystem : public Component {
public:
    // Adds the event system to the world (once; later calls return the same one). It lives on a
    // hidden object that survives scene loads and runs in the frame's input stage.
    static EventSystem* Install(World& world);
    // The world's event system, or none.
    static EventSystem* Of(World& world);

    float dragThreshold = 10;  // screen pixels the pointer travels before a press becomes a drag

    // The top-most raycast target at a screen point (origin bottom-left), or none.
    Graphic* Raycast(Vec2 screen) const;
    bool IsPointerOverUI(Vec2 screen) const { return Raycast(screen) != nullptr; }

    // The gesture in progress.
    bool gestureActive() const { return active_; }
    bool dragging() const { return dragging_; }
    Component* pressTarget() const { return press_.Get(); }
    Component* dragTarget() const { return drag_.Get(); }

    // One frame of pointer handling; the installed input stage calls it.
    void Process();

    void OnDestroy() override;

private:
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at, bool allowClick);
    static Component* HandlerFor(GameObject* obj);
    static Component* DragHandlerFor(GameObject* obj);
    PointerEvent Event(Vec2 at, Vec2 delta) const;
    static bool Usable(Component* c);

    int systemId_ = 0;
    bool active_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Handle<Component> press_;
    Handle<Component> drag_;
};

}  // namespace engine
