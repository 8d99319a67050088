#include "platform/backend/frame_loop.hpp"

#include "platform/backend/backend.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"

namespace engine {

FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent) {
    FrameLoopResult result;
    Renderer& renderer = backend.renderer();
    while (options.maxFrames < 0 || result.frames < options.maxFrames) {
        float dt = backend.BeginFrame(world.input());
        if (world.screenWidth != backend.pixelWidth() || world.screenHeight != backend.pixelHeight()) {
            world.screenWidth = backend.pixelWidth();
            world.screenHeight = backend.pixelHeight();
            ++world.changeCounter;
            render.Invalidate();
        }
        world.screenDpi = backend.dpi();
        if (world.input().quitRequested || Application::quitRequested()) break;
        world.Step(dt);
        bool last = options.maxFrames >= 0 && result.frames + 1 >= options.maxFrames;
        if (render.Prepare(world, renderer) || (last && !options.screenshot.empty() && result.presented == 0)) {
            render.Present(renderer);
            if (result.presented++ == 0 && onFirstPresent) onFirstPresent();
        }
        world.EndFrame();
        ++result.frames;
        if (!backend.headless()) backend.WaitForNextFrame(Time::targetFrameRate());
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
