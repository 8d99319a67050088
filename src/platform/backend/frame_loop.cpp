#include "platform/backend/frame_loop.hpp"

#include "platform/backend/backend.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/script/script_player.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"

namespace engine {

FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent) {
    FrameLoopResult result;
    Renderer& renderer = backend.renderer();
    double slept = 0;
    while (options.maxFrames < 0 || result.frames < options.maxFrames) {
        float dt = backend.BeginFrame(world.input());
        if (world.screenWidth != backend.pixelWidth() || world.screenHeight != backend.pixelHeight()) {
            world.screenWidth = backend.pixelWidth();
            world.screenHeight = backend.pixelHeight();
            ++world.changeCounter;
            render.Invalidate();
        }
        world.screenDpi = backend.dpi();
        if (options.script && options.stopWhenScriptEnds && options.script->finished()) break;
        if (ScriptPlayer* script = options.script; script && !script->finished()) {
            dt = ScriptPlayer::kFrameSeconds;
            script->BeginFrame(world.input(), world.screenWidth, world.screenHeight, dt);
        }
        if (world.input().quitRequested || Application::quitRequested()) break;
        world.Step(dt, static_cast<float>(slept));
        // A scripted shot needs this frame on the screen even when nothing moved.
        if (options.script && options.script->wantsShot()) render.Invalidate();
        bool last = options.maxFrames >= 0 && result.frames + 1 >= options.maxFrames;
        const bool changed = render.Prepare(world, renderer);
        if (changed || (last && !options.screenshot.empty() && result.presented == 0)) {
            render.Present(renderer);
            if (result.presented++ == 0 && onFirstPresent) onFirstPresent();
        }
        if (options.script)
            if (auto shot = options.script->TakeShot()) {
                if (renderer.SavePng(*shot)) {
                    Log::Info("Screenshot ---> " + *shot);
                } else {
                    Log::Error("Screenshot ---> could not write " + *shot);
                    ++result.shotsFailed;
                }
            }
        world.EndFrame();
        ++result.frames;
        // A picture that changed may be moving by hand: look again next frame. Otherwise sleep
        // until input or the world's next timer.
        // A playing script drives every frame itself.
        const bool scripted = options.script && !options.script->finished();
        const double idle = changed || scripted ? 0 : world.SecondsUntilNextFrame();
        if (idle > 0) ++result.idleWaits;
        slept = backend.headless() ? 0 : backend.WaitForNextFrame(Time::targetFrameRate(), idle);
    }
    if (!options.screenshot.empty()) {
        result.screenshotSaved = renderer.SavePng(options.screenshot);
        if (result.screenshotSaved)
            Log::Info("Screenshot ---> " + options.screenshot);
        else
            Log::Error("Screenshot ---> could not write " + options.screenshot);
    }
    world.Quit();
    return result;
}

}  // namespace engine
