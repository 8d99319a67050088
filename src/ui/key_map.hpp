#pragma once
// Every key and gamepad button the game answers to, in one table. Game code asks for an action
// ("Confirm", "Up"), never for a key, so a binding is changed here and nowhere else.
//
//   action      keyboard                 gamepad
//   Up/Down/    arrow keys               d-pad, left stick
//   Left/Right
//   Confirm     Enter, Space             A
//   Back        Escape                   B, Start
//   Undo        U, Ctrl+Z                Y
//   FocusNext   Tab                      -
//   FocusPrev   Shift+Tab                -
//   Item1..4    1, 2, 3, 4               -
//   ItemPrev    -                        left shoulder
//   ItemNext    -                        right shoulder
//   PageUp      Page Up                  left shoulder    (a list: a page back)
//   PageDown    Page Down                right shoulder   (a list: a page on)
#include <span>
#include <string>

#include "platform/core/input.hpp"

namespace marblix {

enum class GameAction {
    Up,
    Down,
    Left,
    Right,
    Confirm,
    Back,
    Undo,
    FocusNext,
    FocusPrev,
    Item1,
    Item2,
    Item3,
    Item4,
    ItemPrev,
    ItemNext,
    PageUp,
    PageDown,
    Count
};

// What must be held with a key: Any ignores the modifiers; None wants Ctrl and Shift both up.
enum class KeyModifier { Any, None, Ctrl, Shift };

struct KeyBinding {
    GameAction action;
    engine::Key key = engine::Key::Count;  // Count: no key
    KeyModifier modifier = KeyModifier::Any;
    engine::PadButton pad = engine::PadButton::Count;  // Count: no button
};

class KeyMap {
public:
    // The whole table, for help texts and tests.
    static std::span<const KeyBinding> Bindings();

    // Went down this frame on any of the action's keys or buttons.
    static bool Pressed(GameAction action_);
    // Pressed, or repeating while held (cursor and focus moves).
    static bool Repeated(GameAction action_);
    // Held now.
    static bool Held(GameAction action_);

    // The item slot 0-3 that the number keys pick this frame, or -1.
    static int PickedItemSlot();

    // How the action is reached, for people: "Enter, Space / pad A".
    static std::string Describe(GameAction action_);
};

}  // namespace marblix
