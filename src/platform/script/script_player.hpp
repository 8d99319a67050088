#pragma once
// Plays an input script into the engine's input, frame by frame, the same way on every backend:
// the backend reads its own events first, then the script adds its pointer and key events.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/input.hpp"
#include "platform/script/input_script.hpp"

namespace engine {

class ScriptPlayer {
public:
    // Seconds of game clock each frame runs while a script plays, in a window too, so a replay sees
    // exactly the frames the recorded session saw.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit ScriptPlayer(InputScript script);

    // Where pad and stick commands go. Unset, they are the frame's input straight away; set, they
    // move a pad the backend reads (SDL's virtual joystick), so they travel the real pad path.
    std::function<void(PadButton, bool)> padButton;
    std::function<void(float, float)> padStick;

    // Start of a frame: the frame's scripted events. `frameSeconds` is the clock the frame will run.
    void BeginFrame(InputState& input, int screenWidth, int screenHeight, float frameSeconds);
    // After the frame is drawn: the picture it wants written, once.
    std::optional<std::string> TakeShot();
    bool wantsShot() const { return shot_.has_value(); }

    bool usesPad() const { return script_.UsesPad(); }
    bool finished() const { return next_ >= script_.commands.size(); }
    bool quitRequested() const { return quit_; }

    // Design pixels (720 x 1280, origin top-left) to screen pixels (origin bottom-left): the design
    // frame is centred and scaled as the UI canvas is, so a point lands on the same widget at any size.
    static Vec2 DesignToScreen(Vec2 design, int screenWidth, int screenHeight);

private:
    void Advance();
    void SetButton(InputState& in, PadButton b, bool down);
    void SetStick(InputState& in, Vec2 direction);
    InputScript script_;
    std::size_t next_ = 0;
    int phase_ = 0;       // frames spent on the current command
    double elapsed_ = 0;  // clock spent on the current command
    std::optional<std::string> shot_;
    bool quit_ = false;
};

}  // namespace engine
