// The browser's loop: one frame per animation frame while something moves. When the world has nothing to
// do the page's loop is paused, so a still screen costs nothing; it resumes on input (the page calls
// marblix_wake from its event listeners), when the world's next timer is due, or when the tab wakes.
// A page being hidden runs one frame at once, which tells the game (InputState::leftForeground).
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>

#include "platform/audio/audio_device.hpp"
#include "platform/backend/backend.hpp"
#include "platform/backend/frame_loop.hpp"

namespace engine {
namespace {

struct BrowserLoop {
    std::unique_ptr<FrameRunner> runner;
    bool paused = false;
    bool over = false;     // the game has quit: no frame runs again
    double pausedAt = 0;   // ms, when the loop was paused
    double wakeAfter = 0;  // s, how long the world could sleep
    long timer = 0;        // pending wake-up, 0 for none
    long quietCheck = 0;   // while paused with sound still going: a look at whether it has ended
};
BrowserLoop loop;

constexpr double kFrameSeconds = 1.0 / 60.0;

void Resume() {
    if (!loop.paused) return;
    loop.paused = false;
    if (loop.timer) emscripten_clear_timeout(loop.timer);
    loop.timer = 0;
    const double slept = (emscripten_get_now() - loop.pausedAt) / 1000.0 - kFrameSeconds;
    loop.runner->Slept(slept > 0 ? slept : 0);
    emscripten_resume_main_loop();
}

// While the loop is paused, a sound still ending is looked at once a second, so the output can rest
// after it without a frame being run.
constexpr double kQuietCheckMs = 1000;

void OnQuietCheck(void*) {
    loop.quietCheck = 0;
    if (!loop.paused) return;
    AudioDevice& device = AudioDevice::Current();
    device.AtQuietMoment();
    if (device.OutputRunning()) loop.quietCheck = emscripten_set_timeout(&OnQuietCheck, kQuietCheckMs, nullptr);
}

void OnTimer(void*) {
    loop.timer = 0;
    Resume();
}

void Frame() {
    if (loop.over) return;
    if (!loop.runner->Tick()) {
        loop.over = true;
        loop.runner->Finish();
        emscripten_cancel_main_loop();
        return;
    }
    const double idle = loop.runner->idleSeconds();
    if (idle <= 0) return;
    emscripten_pause_main_loop();
    loop.paused = true;
    loop.pausedAt = emscripten_get_now();
    if (std::isfinite(idle) && idle < 86400.0) loop.timer = emscripten_set_timeout(&OnTimer, idle * 1000.0, nullptr);
    if (!loop.quietCheck) OnQuietCheck(nullptr);
}

// The game stops being seen: the frame that tells it runs now, since a hidden page gets no animation
// frames, so the game pauses before any more of its time passes.
void LeaveForeground() {
    if (!loop.runner) return;
    loop.runner->LeftForeground();
    Resume();
    Frame();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) LeaveForeground();
    return EM_FALSE;
}

}  // namespace

FrameLoopResult RunFrameLoop(World& world, Backend& backend, RenderSystem& render, const FrameLoopOptions& options,
                             const std::function<void()>& onFirstPresent) {
    loop.runner = std::make_unique<FrameRunner>(world, backend, render, options, onFirstPresent);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibilityChange);
    // Driven by requestAnimationFrame; never returns (the caller's objects stay alive for the page's life).
    emscripten_set_main_loop(&Frame, 0, 1);
    return {};
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void marblix_wake() { engine::Resume(); }
// The system's back gesture or button reached the page (its history went back).
extern "C" EMSCRIPTEN_KEEPALIVE void marblix_back() {
    if (!engine::loop.runner) return;
    engine::loop.runner->PressBack();
    engine::Resume();
}
// The page saw the game stop being seen in a way of its own (a phone turned sideways).
extern "C" EMSCRIPTEN_KEEPALIVE void marblix_leave_foreground() { engine::LeaveForeground(); }
