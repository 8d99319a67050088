// The real backend: a resizable portrait window, mouse and touch as one pointer, paced frames.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/backend/backend.hpp"
#include "platform/backend/sdl/sdl_gamepads.hpp"
#include "platform/backend/sdl/sdl_renderer.hpp"
#include "platform/backend/sdl/sdl_window_memory.hpp"
#include "platform/render/art_cache.hpp"
#include "platform/render/font_locator.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {

Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_u: return Key::U;
        case SDLK_z: return Key::Z;
        case SDLK_m: return Key::M;
        case SDLK_s: return Key::S;
        case SDLK_1:
        case SDLK_KP_1: return Key::Num1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Num2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Num3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Num4;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        default: return Key::Count;
    }
}

RendererFacts Facts(const BackendOptions& o) {
    RendererFacts f;
    f.request = o.renderer;
    f.requestedBy = o.rendererRequestedBy;
    const char* video = SDL_GetCurrentVideoDriver();
    f.videoDriver = video ? video : "";
#if defined(__linux__)
    f.gpuDevices = ListGpuDevices();
#else
    f.gpuDevicesKnown = false;
#endif
    auto env = [](const char* name) {
        const char* v = SDL_getenv(name);
        return std::string(v ? v : "");
    };
    f.libglAlwaysSoftware = env("LIBGL_ALWAYS_SOFTWARE");
    f.galliumDriver = env("GALLIUM_DRIVER");
    f.mesaLoaderOverride = env("MESA_LOADER_DRIVER_OVERRIDE");
    return f;
}

// The name the current OpenGL context gives its renderer ("llvmpipe (LLVM 15.0.6, 256 bits)").
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get) return {};
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Starts SDL's video. The game takes no text input, so X's compose table (the locale's list of
// thousands of dead-key sequences, parsed at every start: 8-15 ms) is pointed at an empty file for
// the moment SDL opens its input method; the variable is put back right after, so programs started
// later (a browser for a link) see the player's own. Meanwhile fontconfig looks for the text's font
// (4-10 ms) on a thread; it is waited for before the variable changes again, so no thread reads the
// environment while it is written.
bool StartVideo() {
    constexpr const char* kComposeFile = "XCOMPOSEFILE";
    const char* before = std::getenv(kComposeFile);
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv(kComposeFile, "/dev/null", 1);
    LocateFontSoon(SdlRenderer::kDefaultFont);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    LocateFont(SdlRenderer::kDefaultFont);
    if (saved)
        setenv(kComposeFile, saved->c_str(), 1);
    else
        unsetenv(kComposeFile);
    return ok;
}

class SdlBackend : public Backend {
public:
    ~SdlBackend() override {
        gamepads_.reset();
        if (memory_) memory_->Save(window_);
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Init(const BackendOptions& o, std::string* error) override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // touch arrives as the primary pointer
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (!StartVideo()) {
            *error = std::string("cannot start video: ") + SDL_GetError();
            return false;
        }
        int w = o.width, h = o.height;
        if (w <= 0 || h <= 0) {
            w = 450;
            h = 800;
            SDL_Rect usable;
            if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
                int maxH = usable.h - 60;  // title bar and a margin
                if (h > maxH && maxH > 200) {
                    w = w * maxH / h;
                    h = maxH;
                }
            }
        }
        RendererChoice choice = ChooseRenderer(Facts(o));
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // A window made for OpenGL loads the GL stack at once; a software one never touches it.
        if (choice.kind == RendererKind::Gpu) flags |= SDL_WINDOW_OPENGL;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        memory_ = std::make_unique<SdlWindowMemory>(o.windowStateFile);
        if (const std::optional<WindowGeometry> place = memory_->Recall()) {
            x = place->x;
            y = place->y;
            w = place->width;
            h = place->height;
            if (place->maximized) flags |= SDL_WINDOW_MAXIMIZED;
        }
        window_ = SDL_CreateWindow(o.title.c_str(), x, y, w, h, flags);
        if (!window_) {
            *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, SdlWindowMemory::kMinWidth, SdlWindowMemory::kMinHeight);
        memory_->Follow(window_);
        if (choice.kind == RendererKind::Gpu) {
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!sdlRenderer_) {
                choice = {RendererKind::Software, false,
                          std::string("no GPU renderer (") + SDL_GetError() + "), so software"};
            } else if (choice.probeGl) {
                std::string gl = GlRendererName();
                if (IsSoftwareGlRenderer(gl)) {
                    SDL_DestroyRenderer(sdlRenderer_);
                    sdlRenderer_ = nullptr;
                    choice = {RendererKind::Software, false, "OpenGL is " + gl + ", a software rasteriser"};
                } else if (!gl.empty()) {
                    choice.reason += ", OpenGL on " + gl;
                }
            }
        }
        if (choice.kind == RendererKind::Software) {
            // The window's own framebuffer in memory (shared-memory image on X11), never a GL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!sdlRenderer_) {
            *error = std::string("cannot create a renderer: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info;
        std::string driver = "?";
        if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
            driver = info.name;
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        software_ = choice.kind == RendererKind::Software;
        rendererName_ = std::string(software_ ? "software" : "gpu") + " (" + driver + ")";
        reason_ = choice.reason;
        Log::Info("Renderer ---> " + rendererName_ + ": " + reason_);
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, nullptr, false, rendererName_.c_str(),
                                                  software_ ? window_ : nullptr);
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi_ = ddpi;
        // A script that plays a pad needs it from its first line.
        if (o.gamepads) gamepads_ = std::make_unique<SdlGamepads>();
        lastTicks_ = SDL_GetPerformanceCounter();
        return true;
    }

    Renderer& renderer() override { return *renderer_; }

    Vec2 ToScreen(int x, int y) const {
        // Window points to output pixels (high-DPI), origin flipped to the bottom-left.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, ww));
        float sy = static_cast<float>(pixelHeight()) / static_cast<float>(std::max(1, wh));
        return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight()) - static_cast<float>(y) * sy};
    }

    float BeginFrame(InputState& in) override {
        in.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: in.quitRequested = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        memory_->Follow(window_);
                    // Uncovered or restored: the kept framebuffer may be stale, so draw it whole.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                        exposed_ = true;
                    // Minimised, or (in a browser) the page hidden: the game is no longer seen.
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                        in.LeftForeground();
                    break;
                case SDL_APP_WILLENTERBACKGROUND: in.LeftForeground(); break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    // The GPU window's canvas lost its pixels: the next frame is drawn whole.
                    renderer_->ForgetCanvas();
                    exposed_ = true;
                    break;
                case SDL_MOUSEMOTION: in.PointerMoved(ToScreen(e.motion.x, e.motion.y)); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) in.PointerPressed(ToScreen(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) in.PointerReleased(ToScreen(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEWHEEL: {
                    // "Natural" scrolling reports the other way round; the game wants the finger's sense.
                    const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    in.WheelTurned({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                    break;
                }
                case SDL_KEYDOWN:
                    if (Key k = MapKey(e.key.keysym.sym); k != Key::Count) in.KeyPressed(k);
                    break;
                case SDL_KEYUP:
                    if (Key k = MapKey(e.key.keysym.sym); k != Key::Count) in.KeyReleased(k);
                    break;
                default:
                    if (gamepads_) gamepads_->HandleEvent(e, in);
                    break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - lastTicks_) / static_cast<float>(SDL_GetPerformanceFrequency());
        lastTicks_ = now;
        return dt;
    }

    double WaitForNextFrame(int targetFps, double idleSeconds) override {
        LookForPadsSoon(idleSeconds > 0);
        if (idleSeconds > 0) AudioDevice::Current().AtQuietMoment();
        // Sleep until the next frame is due, waking early for input; never spin.
        int fps = targetFps > 0 ? targetFps : 60;
        const double frame = 1.0 / fps;
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        auto sinceFrame = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) / freq; };
        if (idleSeconds > 0) {
            // Nothing animates: block on the event queue until input or the world's next timer.
            // A quit signal only sets a flag (it cannot wake SDL's wait), so look at it every
            // kQuitCheckMs: a few microseconds, without running a frame.
            constexpr int kQuitCheckMs = 1000;
            const double until = std::max(frame, idleSeconds);
            for (double left = until - sinceFrame(); left > 0 && !Application::quitRequested();
                 left = until - sinceFrame()) {
                const int ms = std::isinf(left) ? kQuitCheckMs
                                                : std::min(kQuitCheckMs, static_cast<int>(std::ceil(left * 1000.0)));
                if (SDL_WaitEventTimeout(nullptr, ms) == 1) break;
                AudioDevice::Current().AtQuietMoment();  // a sound that was still ending may have ended
            }
            return std::max(0.0, sinceFrame() - frame);
        }
        // Animating: hold the frame rate even through a storm of pointer motion, which waits
        // in the queue for the next frame (at most one frame period later).
        const double left = frame - sinceFrame();
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        return 0;
    }

    int pixelWidth() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        return w;
    }
    int pixelHeight() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        return h;
    }
    float dpi() const override { return dpi_; }
    bool headless() const override { return false; }
    void SetWindowIcon(std::string_view svg) override {
        // Kept rasterised between starts like the rest of the art.
        constexpr int kSize = 128;
        std::vector<std::uint8_t> rgba = ArtCache::Rasterized(*renderer_, svg, kSize, kSize);
        if (rgba.size() != static_cast<std::size_t>(kSize) * kSize * 4) return;
        SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_RGBA32);
        if (!icon) return;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    std::string rendererReason() const override { return rendererName_ + " — " + reason_; }
    bool TakeExposed() override { return std::exchange(exposed_, false); }

private:
    // Pads are looked for (device scanning: 2 ms, over 20 ms on a busy machine) neither before the
    // first frame nor while the first scene is built: at the first quiet moment (before the loop
    // sleeps, so a pad can wake it) or a second after the first frame. Pads already plugged in then
    // announce themselves like any pad plugged in.
    void LookForPadsSoon(bool aboutToSleep) {
        if (gamepads_) return;
        if (padsAt_ == 0) padsAt_ = SDL_GetTicks64() + 1000;
        if (aboutToSleep || SDL_GetTicks64() >= padsAt_) gamepads_ = std::make_unique<SdlGamepads>();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string rendererName_ = "unknown";
    std::string reason_;
    bool software_ = false;
    bool exposed_ = false;
    bool vsync_ = false;
    float dpi_ = 96;
    Uint64 lastTicks_ = 0;
    Uint64 padsAt_ = 0;  // when pads are looked for at the latest
    std::unique_ptr<SdlGamepads> gamepads_;
    std::unique_ptr<SdlWindowMemory> memory_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
