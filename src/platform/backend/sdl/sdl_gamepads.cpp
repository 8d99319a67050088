/*
 * Turns SDL controller events into button presses and releases on an InputState. HandleEvent
 * routes each event: device events go to Added and Removed, while button and axis events look up
 * their pad and end in Set. Set alone changes a pad's held flags and reports the changes, so
 * buttons, stick directions and unplugging follow the same path. Pump feeds HandleEvent from SDL's
 * queue; a caller with its own event loop can call HandleEvent directly.
 */
#include "platform/backend/sdl/sdl_gamepads.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sys/log.hpp"

namespace engine {

// Held state is kept per pad so that a release can be checked against the other pads. Stick
// directions have flags here too, beside the real buttons. The struct does not close its
// controller: Removed and the destructor do.
struct SdlGamepads::Pad {
    SDL_GameController* controller = nullptr;
    int instanceId = -1;
    std::string name;
    std::array<bool, InputState::kPadButtons> held{};
    float stickX = 0, stickY = 0;  // -1..1, y up
};

namespace {

// Count means "no counterpart here"; HandleEvent drops it before Set could use it as an index.
PadButton MapButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::Count;
    }
}

// SDL's axis runs from -32768 to 32767, so the lowest value divides to just under -1 and is
// clamped.
float AxisValue(int v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

// With hysteresis, so a stick resting near the threshold does not chatter.
bool StickPressed(float travel, bool wasPressed) {
    // At a travel of 0.4 a held direction stays held, but one at rest is not yet pressed.
    return wasPressed ? travel > SdlGamepads::kStickRelease : travel > SdlGamepads::kStickPress;
}

}  // namespace

SdlGamepads::SdlGamepads() {
    ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ok_) Log::Info(std::string("Gamepad ---> unavailable (") + SDL_GetError() + ")");
}

SdlGamepads::~SdlGamepads() {
    // The controllers are closed while the subsystem that owns them is still running.
    for (auto& p : pads_) SDL_GameControllerClose(p->controller);
    pads_.clear();
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlGamepads::Pad* SdlGamepads::Find(int instanceId) {
    for (auto& p : pads_)
        if (p->instanceId == instanceId) return p.get();
    return nullptr;
}

void SdlGamepads::Added(int deviceIndex, InputState& in) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Error(std::string("Gamepad ---> cannot open (") + SDL_GetError() + ")");
        return;
    }
    // A device index shifts as pads come and go, so pads are remembered by instance id, which
    // later events carry.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (Find(id)) {  // announced twice (present at start and reported again)
        // SDL counts opens of the same controller; this gives back the extra one and leaves the
        // first pad's handle open.
        SDL_GameControllerClose(c);
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->controller = c;
    pad->instanceId = id;
    const char* name = SDL_GameControllerName(c);
    pad->name = name ? name : "gamepad";
    Log::Info("Gamepad ---> connected: " + pad->name);
    pads_.push_back(std::move(pad));
    in.padsConnected = count();
}

void SdlGamepads::Removed(int instanceId, InputState& in) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const auto& p) { return p->instanceId == instanceId; });
    if (it == pads_.end()) return;
    Pad& pad = **it;
    // Buttons go through Set while the pad is still in the list, so one that another pad also
    // holds stays down.
    for (int b = 0; b < InputState::kPadButtons; ++b)
        if (pad.held[static_cast<std::size_t>(b)]) Set(pad, static_cast<PadButton>(b), false, in);
    Log::Info("Gamepad ---> disconnected: " + pad.name);
    SDL_GameControllerClose(pad.controller);
    pads_.erase(it);
    in.padsConnected = count();
}

void SdlGamepads::Set(Pad& pad, PadButton b, bool down, InputState& in) {
    const auto i = static_cast<std::size_t>(b);
    if (pad.held[i] == down) return;
    // Stored before the scan below, or this pad's own flag would block its release. If two pads
    // hold A, PadReleased comes only when the second lets go.
    pad.held[i] = down;
    if (down) {
        in.PadPressed(b);
        return;
    }
    // Let go only when no other pad still holds it.
    for (auto& other : pads_)
        if (other->held[i]) return;
    in.PadReleased(b);
}

void SdlGamepads::Stick(Pad& pad, int axis, int value, InputState& in) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.stickX = AxisValue(value);
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.stickY = -AxisValue(value);  // SDL's y points down
    else
        return;
    auto held = [&](PadButton b) { return pad.held[static_cast<std::size_t>(b)]; };
    // All four directions are rechecked on each motion, and Set ignores those that did not change.
    // A jump of x from 0.8 to -0.8 releases right and presses left in one call; a diagonal can
    // hold two directions.
    Set(pad, PadButton::StickRight, StickPressed(pad.stickX, held(PadButton::StickRight)), in);
    Set(pad, PadButton::StickLeft, StickPressed(-pad.stickX, held(PadButton::StickLeft)), in);
    Set(pad, PadButton::StickUp, StickPressed(pad.stickY, held(PadButton::StickUp)), in);
    Set(pad, PadButton::StickDown, StickPressed(-pad.stickY, held(PadButton::StickDown)), in);
}

bool SdlGamepads::HandleEvent(const SDL_Event& e, InputState& in) {
    switch (e.type) {
        // For an added device `which` is a device index; in the other events handled here it is an
        // instance id.
        case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which, in); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which, in); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = Find(e.cbutton.which);
            const PadButton b = MapButton(e.cbutton.button);
            if (pad && b != PadButton::Count) Set(*pad, b, e.type == SDL_CONTROLLERBUTTONDOWN, in);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = Find(e.caxis.which)) Stick(*pad, e.caxis.axis, e.caxis.value, in);
            return true;
        // Remaining controller events, such as touchpad and sensor ones, are claimed without
        // effect.
        default: return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERSENSORUPDATE;
    }
}

void SdlGamepads::Pump(InputState& in) {
    if (!ok_) return;
    // SDL_PeepEvents does not gather input itself, so the queue is filled first.
    SDL_PumpEvents();
    SDL_Event events[32];
    int n = 0;
    // Takes up to 32 events at a time until none are left: 70 waiting events come as 32, 32 and 6.
    // An error returns a negative count and also ends the loop.
    while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0)
        for (int i = 0; i < n; ++i) HandleEvent(events[i], in);
    // Joystick-level twins of these events have no reader here; drop them so the queue stays short.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

}  // namespace engine
