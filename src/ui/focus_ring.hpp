#pragma once
// Keys and pads over dialogs and popups: a ring on one of the top window's buttons. Tab, Down and
// Right (d-pad, stick) move it to the next button in reading order, Shift+Tab, Up and Left to the
// previous one, wrapping round; Confirm (Enter, Space, pad A) presses it. Back stays the window's own
// way out (BackKeyHandler). The ring shows at once when the window was opened from the keys or a
// pad, else on the first key; a press of the pointer hides it again. With no window open, a screen
// marked with FocusScope gets the ring from Tab (see focus_scope.hpp). Lives across scenes.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class Selectable;
class World;
}  // namespace engine

namespace marblix {

class ModalView;

class FocusRing : public engine::Component {
public:
    // Child that draws the ring (an image on the ring's own canvas).
    static constexpr const char* RING_PATH = "Ring";
    // Space between a button's edge and the ring, in canvas units.
    static constexpr float PADDING = 8;
    // Above dialogs and popups, below the scene fade.
    static constexpr int SORTING_ORDER = 900;

    // The world's ring, or none.
    static FocusRing* Current();

    // The window the keys go to: the current popup, else the current dialog; none while it closes.
    static ModalView* TopView();
    // What the ring walks now: the top window, else a screen marked FocusScope, else none.
    static engine::GameObject* Scope();
    // The pressable widgets under root_, in reading order (rows top to bottom, then left to right).
    static std::vector<engine::Selectable*> Targets(engine::GameObject* root_);

    // The ring shows on a screen's button: Confirm is the ring's, not the screen's own.
    bool TakesConfirm() const { return _shown && !_onWindow; }

    engine::Selectable* focused() const { return _focus.Get(); }
    bool shown() const { return _shown; }

    // One step along the reading order (+1 next, -1 previous), wrapping round.
    void MoveFocus(int step_);
    // What Confirm does to the focused widget: a click of a button, a flip of a toggle.
    void PressFocused();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ShowRing(bool on_);
    engine::Handle<engine::GameObject> _scope;
    engine::Handle<engine::Selectable> _focus;
    bool _shown = false;
    bool _onWindow = false;  // the scope is a dialog or popup (else a screen)
};

}  // namespace marblix
