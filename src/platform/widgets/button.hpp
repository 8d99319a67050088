#pragma once
// A pressable widget: a press and a release on it (without a drag in between) is a click.
#include <functional>

#include "platform/widgets/selectable.hpp"
#include "platform/widgets/ui_event.hpp"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Played on every click of an interactable button, before its listeners; the game sets it.
    static std::function<void()> clickSound;

    void OnPointerClick(PointerEvent& e) override;
    // What a click does, without a pointer (keyboard shortcuts, tests).
    void Press();
};

}  // namespace engine
