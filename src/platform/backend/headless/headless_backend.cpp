// No window: a fixed 1/60 s clock; pixels only when a screenshot is wanted.
#include <memory>

#include "platform/backend/backend.hpp"
#include "platform/backend/headless/null_renderer.hpp"
#include "platform/backend/sdl/sdl_gamepads.hpp"
#include "platform/backend/sdl/sdl_renderer.hpp"

namespace engine {

namespace {
// Init has to succeed before renderer() or rendererReason() is called: both dereference renderer_,
// which is null until then.
class HeadlessBackend : public Backend {
public:
    bool Init(const BackendOptions& o, std::string* error) override {
        // Each side falls back separately, so a request of 0 by 900 gives 720 by 900.
        w_ = o.width > 0 ? o.width : 720;
        h_ = o.height > 0 ? o.height : 1280;
        if (o.offscreenPixels) {
            renderer_ = MakeOffscreenRenderer(w_, h_);
            if (!renderer_) {
                *error = "cannot create the offscreen renderer";
                return false;
            }
        } else {
            renderer_ = std::make_unique<NullRenderer>(w_, h_);
        }
        // gamepads_ stays null unless pads were asked for, which is why BeginFrame tests it. Pads
        // that cannot be read fail the whole start here.
        if (o.gamepads) {
            gamepads_ = std::make_unique<SdlGamepads>();
            if (!gamepads_->ok()) {
                *error = "cannot read gamepads";
                return false;
            }
        }
        return true;
    }
    Renderer& renderer() override { return *renderer_; }
    float BeginFrame(InputState& in) override {
        in.BeginFrame();
        if (gamepads_) gamepads_->Pump(in);
        // The step ignores how long the frame really took: 60 calls are one second of game time on
        // a fast or a slow machine.
        return 1.0f / 60.0f;
    }
    // Reports no time slept; the desktop loop skips this call when headless() is true.
    double WaitForNextFrame(int, double) override { return 0; }
    int pixelWidth() const override { return w_; }
    int pixelHeight() const override { return h_; }
    float dpi() const override { return 160; }
    bool headless() const override { return true; }
    std::string rendererReason() const override { return renderer_->Name() + std::string(" — headless, no window"); }

private:
    int w_ = 720, h_ = 1280;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlGamepads> gamepads_;
};
}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
