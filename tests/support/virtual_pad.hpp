#pragma once
// A gamepad for the test world: SDL's virtual joystick, read through the game's own SDL pad code
// (SdlGamepads) into the world's input at the start of every frame.
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_gamepads.hpp"
#include "platform/backend/sdl/sdl_virtual_pad.hpp"
#include "support/test_world.hpp"

namespace testsupport {

class VirtualPadSession {
public:
    explicit VirtualPadSession(TestWorld& tw) : tw_(tw) {
        tw_.inputFeed = [this](engine::InputState& in) { pads_.Pump(in); };
    }
    ~VirtualPadSession() {
        Unplug();
        tw_.inputFeed = nullptr;
    }

    engine::SdlGamepads& pads() { return pads_; }
    engine::SdlVirtualPad* pad() { return pad_.get(); }

    // Plugs the pad in and lets a frame hear it; false (with the reason) when SDL made none.
    bool Plug(std::string* error) {
        pad_ = engine::SdlVirtualPad::Attach(error);
        if (!pad_) return false;
        tw_.Step();
        return true;
    }
    void Unplug() {
        pad_.reset();
        tw_.Step();
    }
    // A press and a release, a frame each.
    void Press(engine::PadButton b) {
        pad_->SetButton(b, true);
        tw_.Step();
        pad_->SetButton(b, false);
        tw_.Step();
    }
    // The stick pushed for `seconds`, then let go.
    void Push(float x, float y, double seconds) {
        pad_->SetLeftStick(x, y);
        tw_.RunSeconds(seconds);
        pad_->SetLeftStick(0, 0);
        tw_.Step();
    }

private:
    TestWorld& tw_;
    engine::SdlGamepads pads_;
    std::unique_ptr<engine::SdlVirtualPad> pad_;
};

}  // namespace testsupport
