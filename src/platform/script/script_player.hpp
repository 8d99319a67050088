#pragma once
// Plays an input script into the engine's input, frame by frame, the same way on every backend:
// the backend reads its own events first, then the script adds its pointer and key events.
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

    // Start of a frame: the frame's scripted events. `frameSeconds` is the clock the frame will run.
    void BeginFrame(InputState& input, int screenWidth, int screenHeight, float frameSeconds);
    // After the frame is drawn: the picture it wants written, once.
    std::optional<std::string> TakeShot();
    bool wantsShot() const { return shot_.has_value(); }

    bool finished() const { return next_ >= script_.commands.size(); }
    bool quitRequested() const { return quit_; }

    // Design pixels (720 x 1280, origin top-left) to screen pixels (origin bottom-left): the design
    // frame is centred and scaled as the UI canvas is, so a point lands on the same widget at any size.
    static Vec2 DesignToScreen(Vec2 design, int screenWidth, int screenHeight);

private:
    void Advance();
    InputScript script_;
    std::size_t next_ = 0;
    int phase_ = 0;          // frames spent on the current command
    double elapsed_ = 0;     // clock spent on the current command
    std::optional<std::string> shot_;
    bool quit_ = false;
};

}  // namespace engine
