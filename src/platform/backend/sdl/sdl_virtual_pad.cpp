/*
 * Registers a software game controller with SDL and feeds it button and stick states. Attach
 * creates the device and opens it, and the setters then write through the open joystick kept in
 * impl_. The destructor closes that joystick before it detaches the device.
 */
#include "platform/backend/sdl/sdl_virtual_pad.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct SdlVirtualPad::Impl {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

namespace {

// The virtual controller's mapping gives the buttons in SDL's own order.
int SdlButton(PadButton b) {
    switch (b) {
        case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
        case PadButton::X: return SDL_CONTROLLER_BUTTON_X;
        case PadButton::Y: return SDL_CONTROLLER_BUTTON_Y;
        case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
        case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
        case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case PadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        // Any other value gives -1, which SetButton drops without calling SDL.
        default: return -1;
    }
}

// Clamping first keeps the product inside Sint16: 1 gives 32767, -1 gives -32767 and 2 is cut to
// 32767. Halves round away from zero, so 0.5 (16383.5) becomes 16384.
Sint16 Axis(float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

std::unique_ptr<SdlVirtualPad> SdlVirtualPad::Attach(std::string* error) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) {
        if (error) *error = std::string("cannot attach a virtual pad: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) {
        if (error) *error = std::string("cannot open the virtual pad: ") + SDL_GetError();
        // The device is already attached here, so a failed open has to take it out again or it
        // would stay listed with no owner. The error text is read first, since the detach may
        // replace it.
        SDL_JoystickDetachVirtual(index);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<SdlVirtualPad> pad(new SdlVirtualPad);
    pad->impl_ = std::make_unique<Impl>();
    pad->impl_->deviceIndex = index;
    pad->impl_->joystick = joystick;
    return pad;
}

SdlVirtualPad::~SdlVirtualPad() {
    if (!impl_) return;
    // The device index is only valid while nothing else was plugged in or out; the instance
    // behind the open joystick always finds it.
    const SDL_JoystickID id = SDL_JoystickInstanceID(impl_->joystick);
    // The id had to be read before this call, because the joystick pointer is no longer valid
    // after it.
    SDL_JoystickClose(impl_->joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            // Detaching shifts the device indices, so the loop ends at the one match.
            SDL_JoystickDetachVirtual(i);
            break;
        }
}

void SdlVirtualPad::SetButton(PadButton b, bool down) {
    const int button = SdlButton(b);
    if (button < 0) return;
    SDL_JoystickSetVirtualButton(impl_->joystick, button, down ? 1 : 0);
}

void SdlVirtualPad::SetLeftStick(float x, float y) {
    SDL_JoystickSetVirtualAxis(impl_->joystick, SDL_CONTROLLER_AXIS_LEFTX, Axis(x));
    SDL_JoystickSetVirtualAxis(impl_->joystick, SDL_CONTROLLER_AXIS_LEFTY, Axis(-y));  // SDL's y points down
}

}  // namespace engine
