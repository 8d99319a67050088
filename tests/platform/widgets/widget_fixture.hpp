#pragma once
// A test world with the UI event system and helpers to lay out widgets on a canvas.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/test_world.hpp"

namespace widgettest {

class WidgetWorld : public testsupport::TestWorld {
public:
    explicit WidgetWorld(int w = 720, int h = 1280) : TestWorld(w, h) { engine::EventSystem::Install(world()); }

    engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = world().CreateObject(name);
        go->AddComponent<engine::Canvas>()->sortingOrder = order;
        return go;
    }
    // A child rectangle anchored at the parent's bottom-left corner: position and size in canvas units.
    template <class T>
    T* Add(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        auto* go = world().CreateObject(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->Place({0, 0}, pos, size, {0, 0});
        return go->AddComponent<T>();
    }
};

}  // namespace widgettest
