#pragma once
// A place the game runs: a window with real input and time, or headless with a fixed clock.
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/renderer_choice.hpp"
#include "platform/core/input.hpp"
#include "platform/render/renderer.hpp"

namespace engine {

struct BackendOptions {
    int width = 0;  // 0: choose (window) / 720 (headless)
    int height = 0;
    bool offscreenPixels = false;  // headless: rasterise for real (screenshots)
    std::string title = "Game";
    RendererRequest renderer = RendererRequest::Auto;  // window: GPU, software or decide
    std::string rendererRequestedBy;                   // where a non-automatic request came from
    std::string windowStateFile;  // window: where its place is remembered between runs (empty: nowhere)
    bool gamepads = false;        // headless: read SDL's game controllers too (a window always does)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(const BackendOptions& options, std::string* error) = 0;
    virtual Renderer& renderer() = 0;
    // Fills the frame's input; returns the real seconds since the previous frame.
    virtual float BeginFrame(InputState& input) = 0;
    // Sleeps until the next frame is due, waking early for input. idleSeconds > 0: nothing
    // animates, so wait that long (infinity: until input) rather than one frame period.
    // Returns the seconds slept beyond the frame period.
    virtual double WaitForNextFrame(int targetFps, double idleSeconds) = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual float dpi() const = 0;
    virtual bool headless() const = 0;
    // The window's own icon (task switchers, title bars), drawn from an SVG; nothing without a window.
    virtual void SetWindowIcon(std::string_view svg) { (void)svg; }
    // Which renderer draws and why it was chosen, for --stats and the log.
    virtual std::string rendererReason() const = 0;
    // The window was uncovered since the last call: its picture must be drawn whole again.
    virtual bool TakeExposed() { return false; }
};

std::unique_ptr<Backend> MakeSdlBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();

}  // namespace engine
