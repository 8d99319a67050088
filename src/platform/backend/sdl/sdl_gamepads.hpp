#pragma once
// Gamepads through SDL's game-controller interface: every pad plugged in (before the start or
// while the game runs) is opened, its buttons and left stick become the engine's pad buttons, and a
// pad pulled out lets go of whatever it held. Any pad plays; what several hold at once counts once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/input.hpp"

union SDL_Event;

namespace engine {

class SdlGamepads {
public:
    // Stick travel (0..1) past which a direction is pressed, and below which it is let go again.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.35f;

    // Starts SDL's game-controller subsystem; without it, ok() is false and no pad is heard.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    bool ok() const { return ok_; }
    int count() const { return static_cast<int>(pads_.size()); }

    // Takes a controller event into the frame's input; false for any other event.
    bool HandleEvent(const SDL_Event& e, InputState& in);
    // Reads the waiting controller events only, leaving the rest in SDL's queue (for use without a
    // window, where nothing else polls the events).
    void Pump(InputState& in);

private:
    struct Pad;
    void Added(int deviceIndex, InputState& in);
    void Removed(int instanceId, InputState& in);
    Pad* Find(int instanceId);
    void Set(Pad& pad, PadButton b, bool down, InputState& in);
    void Stick(Pad& pad, int axis, int value, InputState& in);
    std::vector<std::unique_ptr<Pad>> pads_;
    bool ok_ = false;
};

}  // namespace engine
