#pragma once
// A gamepad made in software through SDL's virtual joystick. SDL treats it like a pad plugged in
// (the game-controller events, hot-plug included), so the real pad path runs end to end where no
// pad exists: in the tests, and on a machine without one.
#include <memory>
#include <string>

#include "platform/core/input.hpp"

namespace engine {

class SdlVirtualPad {
public:
    // Plugs a pad in (SDL's game-controller subsystem must be up: see SdlGamepads). None, with
    // the reason in *error, when SDL cannot make one.
    static std::unique_ptr<SdlVirtualPad> Attach(std::string* error);
    // Pulls it out again.
    ~SdlVirtualPad();
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

    // A real button of the pad (A to the d-pad); the stick directions are set with SetLeftStick.
    void SetButton(PadButton b, bool down);
    // The left stick, each axis -1..1, y up.
    void SetLeftStick(float x, float y);

private:
    SdlVirtualPad() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
