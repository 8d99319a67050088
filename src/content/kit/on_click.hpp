#pragma once
// Wires a button to a method of the view that owns it. The view is held by handle, so a click that
// arrives after the view is gone does nothing.
#include "platform/core/handle.hpp"
#include "platform/widgets/button.hpp"

namespace marblix {

template <class View, class Method>
void OnClick(engine::Button* button, View* view, Method method) {
    if (!button) return;
    engine::Handle<View> self(view);
    button->onClick.AddListener([self, method] {
        if (View* v = self.Get()) (v->*method)();
    });
}

// The same, in place of what the button did so far (the frame's close button, say).
template <class View, class Method>
void OnlyOnClick(engine::Button* button, View* view, Method method) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    OnClick(button, view, method);
}

}  // namespace marblix
