#pragma once
// Pointer, keyboard and gamepad state of the current frame, filled by the backend.
#include <array>

#include "platform/core/math.hpp"

namespace engine {

enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    U,
    Z,
    M,
    S,
    Num1,
    Num2,
    Num3,
    Num4,
    LeftCtrl,
    RightCtrl,
    LeftShift,
    RightShift,
    PageUp,
    PageDown,
    Count
};

// Buttons of a standard gamepad (the layout of SDL's game controllers), plus the left stick pushed
// past its dead zone in each direction, which reads like a second d-pad.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};

// Which kind of device the player touched last: the keyboard cursor and focus ring show for keys and
// pads and hide again on the next press of the pointer.
enum class InputDevice { Pointer, Keyboard, Gamepad };

struct InputState {
    static constexpr int kKeys = static_cast<int>(Key::Count);
    static constexpr int kPadButtons = static_cast<int>(PadButton::Count);
    // Auto-repeat of held keys and pad buttons: the first repeat after the delay, then every interval.
    static constexpr float kRepeatDelay = 0.35f;
    static constexpr float kRepeatInterval = 0.09f;

    Vec2 mousePosition;  // screen pixels, origin bottom-left
    Vec2 wheel;          // mouse wheel this frame, in notches: +y away from the player, +x right
    bool button = false;
    bool buttonDown = false;      // went down this frame
    bool buttonUp = false;        // went up this frame
    bool pressTakenByUI = false;  // the current gesture belongs to a UI target
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyRepeat{};  // went down, or repeats while held, this frame
    std::array<float, kKeys> keyHeldSeconds{};
    std::array<bool, kPadButtons> padHeld{};
    std::array<bool, kPadButtons> padDown{};
    std::array<bool, kPadButtons> padRepeat{};
    std::array<float, kPadButtons> padHeldSeconds{};
    int padsConnected = 0;
    InputDevice lastDevice = InputDevice::Pointer;
    bool quitRequested = false;
    // This frame the game stopped being seen: a hidden page, a locked screen, another app in front,
    // a phone turned sideways, a minimised window.
    bool leftForeground = false;

    // Backend side: begin a frame's edges, then report events.
    void BeginFrame();
    void PointerMoved(Vec2 screen);
    void PointerPressed(Vec2 screen);
    void PointerReleased(Vec2 screen);
    void WheelTurned(Vec2 notches);
    void KeyPressed(Key k);
    void KeyReleased(Key k);
    void PadPressed(PadButton b);
    void PadReleased(PadButton b);
    // A pad went away: whatever it held is let go.
    void ReleaseAllPadButtons();
    void LeftForeground() { leftForeground = true; }
    // The world's side, once a frame after the events: held keys and buttons repeat.
    void AdvanceRepeats(float unscaledSeconds);
};

// What game code reads. Presses that land on a UI target are hidden from it.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static Vec2 mousePosition();
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
    // Down this frame, or repeating because it is held.
    static bool GetKeyRepeat(Key k);
    static bool GetPadButtonDown(PadButton b);
    static bool GetPadButton(PadButton b);
    static bool GetPadButtonRepeat(PadButton b);
    static int padCount();
    static InputDevice lastDevice();
    // Any button, key or pad button went down this frame (on the UI or not): the player did something.
    static bool AnythingPressed();
    // The game stopped being seen this frame (InputState::leftForeground).
    static bool LeftForeground();

    // Raw state, for the UI event system.
    static InputState* state;
};

}  // namespace engine
