#include "platform/backend/frame_loop.hpp"

#include <utility>

#include "platform/backend/backend.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/script/script_player.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"

namespace engine {

FrameRunner::FrameRunner(World& world, Backend& backend, RenderSystem& render, FrameLoopOptions options,
                         std::function<void()> onFirstPresent)
    : world_(world),
      backend_(backend),
      render_(render),
      options_(std::move(options)),
      onFirstPresent_(std::move(onFirstPresent)) {}

bool FrameRunner::Tick() {
    if (options_.maxFrames >= 0 && result_.frames >= options_.maxFrames) return false;
    float dt = backend_.BeginFrame(world_.input());
    if (std::exchange(leftForeground_, false)) world_.input().LeftForeground();
    if (back_ == Back::Press) {
        world_.input().KeyPressed(Key::Escape);
        back_ = Back::Release;
    } else if (back_ == Back::Release) {
        world_.input().KeyReleased(Key::Escape);
        back_ = Back::None;
    }
    if (world_.screenWidth != backend_.pixelWidth() || world_.screenHeight != backend_.pixelHeight()) {
        world_.screenWidth = backend_.pixelWidth();
        world_.screenHeight = backend_.pixelHeight();
        ++world_.changeCounter;
        render_.Invalidate();
    }
    if (backend_.TakeExposed()) render_.Invalidate();
    world_.screenDpi = backend_.dpi();
    ScriptPlayer* script = options_.script;
    if (script && options_.stopWhenScriptEnds && script->finished()) return false;
    if (script && !script->finished()) {
        dt = ScriptPlayer::kFrameSeconds;
        script->BeginFrame(world_.input(), world_.screenWidth, world_.screenHeight, dt);
    }
    if (world_.input().quitRequested || Application::quitRequested()) return false;
    world_.Step(dt, static_cast<float>(slept_));
    slept_ = 0;
    // A scripted shot needs this frame on the screen even when nothing moved.
    if (script && script->wantsShot()) render_.Invalidate();
    bool last = options_.maxFrames >= 0 && result_.frames + 1 >= options_.maxFrames;
    Renderer& renderer = backend_.renderer();
    const bool changed = render_.Prepare(world_, renderer);
    if (changed || (last && !options_.screenshot.empty() && result_.presented == 0)) {
        render_.Present(renderer);
        if (result_.presented++ == 0 && onFirstPresent_) onFirstPresent_();
    }
    if (script)
        if (auto shot = script->TakeShot()) {
            if (renderer.SavePng(*shot)) {
                Log::Info("Screenshot ---> " + *shot);
            } else {
                Log::Error("Screenshot ---> could not write " + *shot);
                ++result_.shotsFailed;
            }
        }
    world_.EndFrame();
    ++result_.frames;
    // A picture that changed may be moving by hand: look again next frame. Otherwise sleep
    // until input or the world's next timer. A playing script drives every frame itself.
    const bool scripted = script && !script->finished();
    idle_ =
        (changed && !world_.demand().paced()) || scripted || back_ != Back::None ? 0 : world_.SecondsUntilNextFrame();
    if (idle_ > 0) ++result_.idleWaits;
    return true;
}

FrameLoopResult FrameRunner::Finish() {
    if (!options_.screenshot.empty()) {
        // Saved before the world quits, while the last frame's state still stands. A failed save
        // is logged and reported in the result, and the world quits all the same.
        result_.screenshotSaved = backend_.renderer().SavePng(options_.screenshot);
        if (result_.screenshotSaved)
            Log::Info("Screenshot ---> " + options_.screenshot);
        else
            Log::Error("Screenshot ---> could not write " + options_.screenshot);
    }
    world_.Quit();
    return result_;
}

}  // namespace engine
