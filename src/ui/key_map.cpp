/*
 * Turns questions about actions into tests of one table of bindings. Pressed, Repeated and Held
 * share a single search, Any, and differ just in the pair of input functions they hand it. An
 * action counts as soon as one of its rows passes, so its keys and buttons are alternatives.
 * PickedItemSlot builds on Pressed, and Describe walks the same table to put the bindings into
 * words.
 */
#include "ui/key_map.hpp"

#include <array>

namespace marblix {

namespace {

using engine::Key;
using engine::PadButton;
using A = GameAction;
using M = KeyModifier;

// K makes a keyboard row and P a pad row; Count in the other half marks it empty, and both the
// search and Describe skip that half.
constexpr KeyBinding K(A a, Key k, M m = M::Any) { return {a, k, m, PadButton::Count}; }
constexpr KeyBinding P(A a, PadButton b) { return {a, Key::Count, M::Any, b}; }

// Rows of one action are tried, and named by Describe, in this order. A button may serve two
// actions: the left shoulder answers both ItemPrev and PageUp in the same frame, so which one
// takes effect depends on what the caller asks for.
constexpr std::array kBindings{
    K(A::Up, Key::Up),
    P(A::Up, PadButton::DpadUp),
    P(A::Up, PadButton::StickUp),
    K(A::Down, Key::Down),
    P(A::Down, PadButton::DpadDown),
    P(A::Down, PadButton::StickDown),
    K(A::Left, Key::Left),
    P(A::Left, PadButton::DpadLeft),
    P(A::Left, PadButton::StickLeft),
    K(A::Right, Key::Right),
    P(A::Right, PadButton::DpadRight),
    P(A::Right, PadButton::StickRight),
    K(A::Confirm, Key::Return),
    K(A::Confirm, Key::Space),
    P(A::Confirm, PadButton::A),
    K(A::Back, Key::Escape),
    P(A::Back, PadButton::B),
    P(A::Back, PadButton::Start),
    K(A::Undo, Key::U, M::None),
    K(A::Undo, Key::Z, M::Ctrl),
    P(A::Undo, PadButton::Y),
    K(A::FocusNext, Key::Tab, M::None),
    K(A::FocusPrev, Key::Tab, M::Shift),
    K(A::Item1, Key::Num1),
    K(A::Item2, Key::Num2),
    K(A::Item3, Key::Num3),
    K(A::Item4, Key::Num4),
    P(A::ItemPrev, PadButton::LeftShoulder),
    P(A::ItemNext, PadButton::RightShoulder),
    // The shoulders pick items on the board and page through lists in dialogs.
    K(A::PageUp, Key::PageUp),
    P(A::PageUp, PadButton::LeftShoulder),
    K(A::PageDown, Key::PageDown),
    P(A::PageDown, PadButton::RightShoulder),
};

bool CtrlHeld() { return engine::Input::GetKey(Key::LeftCtrl) || engine::Input::GetKey(Key::RightCtrl); }
bool ShiftHeld() { return engine::Input::GetKey(Key::LeftShift) || engine::Input::GetKey(Key::RightShift); }

bool ModifierHolds(M m) {
    switch (m) {
        case M::Any: return true;
        // Keeps plain Tab apart from Shift+Tab, which would otherwise answer to FocusNext and
        // FocusPrev at once.
        case M::None: return !CtrlHeld() && !ShiftHeld();
        // Shift is not looked at here, so Ctrl+Shift+Z also passes as Ctrl+Z.
        case M::Ctrl: return CtrlHeld();
        case M::Shift: return ShiftHeld();
    }
    return false;
}

template <class KeyTest, class PadTest>
bool Any(A action_, KeyTest keyTest, PadTest padTest) {
    for (const KeyBinding& b : kBindings) {
        if (b.action != action_) continue;
        // The modifier is read as held now, whichever key test is passed in: for Pressed, Ctrl
        // must already be down in the frame when Z goes down.
        if (b.key != Key::Count && keyTest(b.key) && ModifierHolds(b.modifier)) return true;
        if (b.pad != PadButton::Count && padTest(b.pad)) return true;
    }
    return false;
}

const char* KeyName(Key k) {
    switch (k) {
        case Key::Escape: return "Escape";
        case Key::Return: return "Enter";
        case Key::Space: return "Space";
        case Key::Backspace: return "Backspace";
        case Key::Tab: return "Tab";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::U: return "U";
        case Key::Z: return "Z";
        case Key::M: return "M";
        case Key::S: return "S";
        case Key::Num1: return "1";
        case Key::Num2: return "2";
        case Key::Num3: return "3";
        case Key::Num4: return "4";
        case Key::PageUp: return "Page Up";
        case Key::PageDown: return "Page Down";
        // A key that is bound without a case above shows up as a question mark in Describe.
        default: return "?";
    }
}

const char* PadName(PadButton b) {
    switch (b) {
        case PadButton::A: return "A";
        case PadButton::B: return "B";
        case PadButton::X: return "X";
        case PadButton::Y: return "Y";
        case PadButton::Back: return "Back";
        case PadButton::Start: return "Start";
        case PadButton::LeftShoulder: return "left shoulder";
        case PadButton::RightShoulder: return "right shoulder";
        case PadButton::DpadUp: return "d-pad up";
        case PadButton::DpadDown: return "d-pad down";
        case PadButton::DpadLeft: return "d-pad left";
        case PadButton::DpadRight: return "d-pad right";
        case PadButton::StickUp: return "stick up";
        case PadButton::StickDown: return "stick down";
        case PadButton::StickLeft: return "stick left";
        case PadButton::StickRight: return "stick right";
        default: return "?";
    }
}

}  // namespace

std::span<const KeyBinding> KeyMap::Bindings() { return kBindings; }

bool KeyMap::Pressed(GameAction action_) {
    return Any(action_, engine::Input::GetKeyDown, engine::Input::GetPadButtonDown);
}

bool KeyMap::Repeated(GameAction action_) {
    return Any(action_, engine::Input::GetKeyRepeat, engine::Input::GetPadButtonRepeat);
}

bool KeyMap::Held(GameAction action_) { return Any(action_, engine::Input::GetKey, engine::Input::GetPadButton); }

int KeyMap::PickedItemSlot() {
    constexpr std::array slots{A::Item1, A::Item2, A::Item3, A::Item4};
    // The lowest slot wins when several keys go down in one frame: 2 and 4 together give slot 1.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (Pressed(slots[i])) return static_cast<int>(i);
    return -1;
}

std::string KeyMap::Describe(GameAction action_) {
    std::string keys, pads;
    for (const KeyBinding& b : kBindings) {
        if (b.action != action_) continue;
        if (b.key != Key::Count) {
            if (!keys.empty()) keys += ", ";
            if (b.modifier == M::Ctrl) keys += "Ctrl+";
            if (b.modifier == M::Shift) keys += "Shift+";
            keys += KeyName(b.key);
        }
        if (b.pad != PadButton::Count) {
            if (!pads.empty()) pads += ", ";
            pads += PadName(b.pad);
        }
    }
    // Undo gives "U, Ctrl+Z / pad Y". With one side empty the slash goes too: "Tab" for FocusNext,
    // "pad left shoulder" for ItemPrev. An action without rows gives an empty string.
    if (pads.empty()) return keys;
    return keys.empty() ? "pad " + pads : keys + " / pad " + pads;
}

}  // namespace marblix
