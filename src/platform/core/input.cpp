#include "platform/core/input.hpp"

namespace engine {

InputState* Input::state = nullptr;

void InputState::BeginFrame() {
    buttonDown = buttonUp = false;
    wheel = {};
    keyDown.fill(false);
    keyRepeat.fill(false);
    padDown.fill(false);
    padRepeat.fill(false);
    leftForeground = false;
    if (!button) pressTakenByUI = false;
}
void InputState::PointerMoved(Vec2 screen) { mousePosition = screen; }
void InputState::WheelTurned(Vec2 notches) { wheel = wheel + notches; }
void InputState::PointerPressed(Vec2 screen) {
    mousePosition = screen;
    button = true;
    buttonDown = true;
    pressTakenByUI = false;
    lastDevice = InputDevice::Pointer;
}
void InputState::PointerReleased(Vec2 screen) {
    mousePosition = screen;
    button = false;
    buttonUp = true;
}

namespace {
// A new press: an edge and the first "repeat"; a press already held (the system's own key repeat)
// changes nothing, since repeats are timed here.
void Press(bool& held, bool& down, bool& repeat, float& seconds) {
    if (held) return;
    held = down = repeat = true;
    seconds = 0;
}
template <std::size_t N>
void Advance(const std::array<bool, N>& held, const std::array<bool, N>& down, std::array<bool, N>& repeat,
             std::array<float, N>& seconds, float dt) {
    for (std::size_t i = 0; i < N; ++i) {
        // The frame of the press already fired through Press, and its time starts counting on the
        // next frame.
        if (!held[i] || down[i]) continue;
        const float before = seconds[i];
        seconds[i] += dt;
        if (seconds[i] < InputState::kRepeatDelay) continue;
        // Count the repeat ticks passed before and after this frame; any new one fires.
        auto ticks = [](float s) {
            return s < InputState::kRepeatDelay
                       ? -1
                       : static_cast<int>((s - InputState::kRepeatDelay) / InputState::kRepeatInterval);
        };
        // With a delay of 0.4 and an interval of 0.1, for example, going from 0.45 to 0.62 moves
        // from tick 0 to tick 2 and fires once. The -1 before the delay makes reaching it count as
        // a new tick.
        if (ticks(seconds[i]) != ticks(before)) repeat[i] = true;
    }
}
}  // namespace

void InputState::KeyPressed(Key k) {
    auto i = static_cast<int>(k);
    Press(keyHeld[i], keyDown[i], keyRepeat[i], keyHeldSeconds[i]);
    // Set even when Press ignored the event because the key was already held.
    lastDevice = InputDevice::Keyboard;
}
// The down edge stays until BeginFrame, so a tap shorter than a frame is still seen.
void InputState::KeyReleased(Key k) { keyHeld[static_cast<int>(k)] = false; }
void InputState::PadPressed(PadButton b) {
    auto i = static_cast<int>(b);
    Press(padHeld[i], padDown[i], padRepeat[i], padHeldSeconds[i]);
    lastDevice = InputDevice::Gamepad;
}
void InputState::PadReleased(PadButton b) { padHeld[static_cast<int>(b)] = false; }
// Clearing the held flags also stops the repeats, as Advance skips whatever is not held.
void InputState::ReleaseAllPadButtons() { padHeld.fill(false); }

void InputState::AdvanceRepeats(float unscaledSeconds) {
    Advance(keyHeld, keyDown, keyRepeat, keyHeldSeconds, unscaledSeconds);
    Advance(padHeld, padDown, padRepeat, padHeldSeconds, unscaledSeconds);
}

namespace {
// A press taken by the UI hides the button from the three queries below, but not the pointer's
// position.
bool Visible() { return Input::state && !Input::state->pressTakenByUI; }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && Visible() && state->buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Visible() && state->buttonUp; }
bool Input::GetMouseButton(int button) { return button == 0 && Visible() && state->button; }
Vec2 Input::mousePosition() { return state ? state->mousePosition : Vec2{}; }
bool Input::GetKeyDown(Key k) { return state && state->keyDown[static_cast<int>(k)]; }
bool Input::GetKey(Key k) { return state && state->keyHeld[static_cast<int>(k)]; }
bool Input::GetKeyRepeat(Key k) { return state && state->keyRepeat[static_cast<int>(k)]; }
bool Input::GetPadButtonDown(PadButton b) { return state && state->padDown[static_cast<int>(b)]; }
bool Input::GetPadButton(PadButton b) { return state && state->padHeld[static_cast<int>(b)]; }
bool Input::GetPadButtonRepeat(PadButton b) { return state && state->padRepeat[static_cast<int>(b)]; }
int Input::padCount() { return state ? state->padsConnected : 0; }
InputDevice Input::lastDevice() { return state ? state->lastDevice : InputDevice::Pointer; }
bool Input::LeftForeground() { return state && state->leftForeground; }

bool Input::AnythingPressed() {
    if (!state) return false;
    auto any = [](const auto& edges) {
        for (bool down : edges)
            if (down) return true;
        return false;
    };
    return state->buttonDown || any(state->keyDown) || any(state->padDown);
}

}  // namespace engine
