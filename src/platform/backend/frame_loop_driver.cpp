// The desktop and headless loop: frames back to back, sleeping between them as the backend paces.
#include "platform/backend/backend.hpp"
#include "platform/backend/frame_loop.hpp"
#include "platform/core/time.hpp"

namespace engine {

FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent) {
    FrameRunner runner(world, backend, render, options, onFirstPresent);
    while (runner.Tick())
        if (!backend.headless()) runner.Slept(backend.WaitForNextFrame(Time::targetFrameRate(), runner.idleSeconds()));
    return runner.Finish();
}

}  // namespace engine
