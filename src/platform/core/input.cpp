#include "platform/core/input.hpp"

namespace engine {

InputState* Input::state = nullptr;

void InputState::BeginFrame() {
    buttonDown = buttonUp = false;
    keyDown.fill(false);
    if (!button) pressTakenByUI = false;
}
void InputState::PointerMoved(Vec2 screen) { mousePosition = screen; }
void InputState::PointerPressed(Vec2 screen) {
    mousePosition = screen;
    button = true;
    buttonDown = true;
    pressTakenByUI = false;
}
void InputState::PointerReleased(Vec2 screen) {
    mousePosition = screen;
    button = false;
    buttonUp = true;
}
void InputState::KeyPressed(Key k) {
    auto i = static_cast<int>(k);
    if (!keyHeld[i]) keyDown[i] = true;
    keyHeld[i] = true;
}
void InputState::KeyReleased(Key k) { keyHeld[static_cast<int>(k)] = false; }

namespace {
bool Visible() { return Input::state && !Input::state->pressTakenByUI; }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && Visible() && state->buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Visible() && state->buttonUp; }
bool Input::GetMouseButton(int button) { return button == 0 && Visible() && state->button; }
Vec2 Input::mousePosition() { return state ? state->mousePosition : Vec2{}; }
bool Input::GetKeyDown(Key k) { return state && state->keyDown[static_cast<int>(k)]; }
bool Input::GetKey(Key k) { return state && state->keyHeld[static_cast<int>(k)]; }

}  // namespace engine
