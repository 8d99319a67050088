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

FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent = {});

}  // namespace engine
