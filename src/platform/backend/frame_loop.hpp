#pragma once
// Runs frames: input, logic, drawing (only when something changed), pacing.
#include <functional>
#include <string>

namespace engine {

class World;
class Backend;
class RenderSystem;
class ScriptPlayer;

struct FrameLoopOptions {
    long long maxFrames = -1;  // -1: until quit
    std::string screenshot;    // the last frame as PNG
    // Scripted input: fed after the backend's own events, on a fixed clock; `stopWhenScriptEnds`
    // ends the loop after the script's last command (nothing else drives a headless run).
    ScriptPlayer* script = nullptr;
    bool stopWhenScriptEnds = false;
};

struct FrameLoopResult {
    long long frames = 0;
    long long presented = 0;
    long long idleWaits = 0;  // frames after which the loop could sleep beyond the frame period
    bool screenshotSaved = false;
    int shotsFailed = 0;  // scripted shots that could not be written
};

// One frame at a time: the loop below calls it, and so does a host that calls back once per frame (the
// browser's animation frames).
class FrameRunner {
public:
    FrameRunner(World& world, Backend& backend, RenderSystem& render, FrameLoopOptions options,
                std::function<void()> onFirstPresent);
    // Input, logic, and drawing when something changed. False, with nothing run, once the loop is over
    // (a quit was asked for, or the frame count is reached).
    bool Tick();
    // After a Tick: 0 when the next frame is due at once, otherwise how long nothing needs one
    // (infinity: until input).
    double idleSeconds() const { return idle_; }
    // The host slept this long beyond the frame period: game time catches up on the next Tick.
    void Slept(double seconds) { slept_ = seconds; }
    // The host saw the game stop being seen (a hidden page, a phone turned sideways): the next Tick
    // reports it as input (InputState::leftForeground).
    void LeftForeground() { leftForeground_ = true; }
    // The system's back gesture or button (a browser's history going back): the next Tick presses
    // the back key (Escape), the one after lets it go.
    void PressBack() { back_ = Back::Press; }
    // The end: the screenshot, then the world quits.
    FrameLoopResult Finish();

private:
    World& world_;
    Backend& backend_;
    RenderSystem& render_;
    FrameLoopOptions options_;
    std::function<void()> onFirstPresent_;
    FrameLoopResult result_;
    double slept_ = 0;
    double idle_ = 0;
    bool leftForeground_ = false;
    enum class Back { None, Press, Release };
    Back back_ = Back::None;
};

// Runs frames until the end. In the browser it hands the frames to the page and does not return.
FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent = {});

}  // namespace engine
