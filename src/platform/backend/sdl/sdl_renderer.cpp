#include "platform/backend/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/render/font_locator.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h) : Texture(w, h), tex(t) {}
    ~SdlTexture() override { SDL_DestroyTexture(tex); }
    SDL_Texture* tex;
};

bool ttfReady() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Text ---> SDL_ttf failed: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

const std::string& DefaultFont() {
    static std::string f = LocateFont(SdlRenderer::kDefaultFont);
    return f;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* target, bool ownsTarget, const char* name,
                         SDL_Window* softwareWindow)
    : r_(r),
      target_(target),
      window_(softwareWindow),
      ownsTarget_(ownsTarget),
      name_(name),
      gpuWindow_(!target && !softwareWindow && SDL_RenderTargetSupported(r)) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Load the decoders here, on the main thread, rather than lazily inside a decoding thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    // Text comes with the first frame: its font is looked for while the rest starts up (a window's
    // backend has started it already, beside SDL's video).
    LocateFontSoon(kDefaultFont);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, open] : fonts_) TTF_CloseFont(open.font);
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (ownsTarget_) {
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(target_);
    }
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
}
int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
}

TexturePtr SdlRenderer::FromSurface(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) {
        Log::Error(std::string("Texture ---> ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(t, w, h);
}

TexturePtr SdlRenderer::CreateTexture(int w, int h, const std::uint8_t* rgba) {
    // The caller's pixels are only read, while the texture is made: no copy of a picture that can be
    // a screenful.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    return FromSurface(s);
}

TexturePtr SdlRenderer::RasterizeSvg(std::string_view svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, std::max(1, w), std::max(1, h));
    SDL_RWclose(rw);
    if (!s) Log::Error(std::string("SVG ---> ") + IMG_GetError());
    return FromSurface(s);
}

std::vector<std::uint8_t> SdlRenderer::RasterizeSvgPixels(std::string_view svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, std::max(1, w), std::max(1, h));
    SDL_RWclose(rw);
    if (!s) {
        Log::Error(std::string("SVG ---> ") + IMG_GetError());
        return {};
    }
    std::vector<std::uint8_t> px;
    SDL_Surface* rgba =
        s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba && rgba->w == w && rgba->h == h) {
        px.resize(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            std::memcpy(px.data() + static_cast<std::size_t>(y) * w * 4,
                        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<std::size_t>(w) * 4);
    }
    if (rgba && rgba != s) SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return px;
}

bool SdlRenderer::DecodePixels(const std::vector<std::uint8_t>& bytes, DecodedImage& out) const {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return false;  // no log here: this runs off the main thread
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

TTF_Font* SdlRenderer::Font(const std::string& file, int size) {
    if (!ttfReady()) return nullptr;
    const std::string& path = file.empty() ? DefaultFont() : file;
    // One font per file, resized for each text: an opened font holds a FreeType face, a HarfBuzz font
    // and a glyph cache (~85 kB), and the play screen's texts come in ten sizes. A new size only drops
    // the glyph cache, which drawing an outline drops anyway.
    if (auto it = fonts_.find(path); it != fonts_.end()) {
        OpenFont& open = it->second;
        if (open.font && open.size != size && TTF_SetFontSize(open.font, size) == 0) open.size = size;
        return open.size == size ? open.font : nullptr;
    }
    // The file is read once; the font reads from those bytes in memory.
    auto& bytes = fontFiles_[path];
    if (bytes.empty()) {
        if (SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb")) {
            Sint64 n = SDL_RWsize(in);
            if (n > 0) {
                bytes.resize(static_cast<std::size_t>(n));
                if (SDL_RWread(in, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
            }
            SDL_RWclose(in);
        }
    }
    TTF_Font* f = bytes.empty()
                      ? nullptr
                      : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
    // Light hinting (FreeType's auto-hinter, vertical only) instead of the font's own bytecode: at these
    // sizes the text looks the same or smoother, and it renders in half the time (Home's 27 texts
    // 10-13 ms -> 4-7 ms).
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (!f) Log::Error("Font ---> cannot open " + path + ": " + (bytes.empty() ? "unreadable" : TTF_GetError()));
    fonts_[path] = {f, size};
    return f;
}

TexturePtr SdlRenderer::RenderText(const TextStyle& style, std::string_view utf8) {
    TTF_Font* f = Font(style.fontFile, std::max(1, style.pixelSize));
    if (!f || utf8.empty()) return nullptr;
    std::string text(utf8);
    TTF_SetFontOutline(f, style.outline);
    TTF_SetFontWrappedAlign(f, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, style.wrapWidth)));
    TTF_SetFontOutline(f, 0);
    return FromSurface(s);
}

bool SdlRenderer::DrawIntoCanvas(bool fresh) {
    if (!gpuWindow_) return false;
    if (fresh) {
        int w = 0, h = 0;
        SDL_SetRenderTarget(r_, nullptr);
        SDL_GetRendererOutputSize(r_, &w, &h);
        if (!canvas_ || w != canvasW_ || h != canvasH_) {
            if (canvas_) SDL_DestroyTexture(canvas_);
            canvas_ = w > 0 && h > 0 ? SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
                                     : nullptr;
            canvasW_ = w;
            canvasH_ = h;
            if (canvas_) {
                SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
            } else {
                Log::Error(std::string("Renderer ---> no canvas, every frame is drawn whole: ") + SDL_GetError());
                gpuWindow_ = false;
            }
        }
    }
    if (!canvas_ || SDL_SetRenderTarget(r_, canvas_) != 0) return false;
    SDL_RenderSetClipRect(r_, nullptr);
    clipOn_ = false;
    return true;
}

void SdlRenderer::ShowCanvas() {
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    clipOn_ = false;
    SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(r_);
}

void SdlRenderer::ForgetCanvas() {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    canvasW_ = canvasH_ = 0;
}

void SdlRenderer::BeginFrame(Color c) {
    DrawIntoCanvas(true);
    SDL_RenderSetClipRect(r_, nullptr);
    clipOn_ = false;
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    SDL_RenderClear(r_);
}

void SdlRenderer::Draw(const DrawItem& it) {
    if (it.clipped) {
        SDL_Rect r{static_cast<int>(std::floor(it.clip.x)), static_cast<int>(std::floor(it.clip.y)),
                   static_cast<int>(std::ceil(it.clip.w)), static_cast<int>(std::ceil(it.clip.h))};
        SDL_RenderSetClipRect(r_, &r);
        clipOn_ = true;
    } else if (clipOn_) {
        SDL_RenderSetClipRect(r_, nullptr);
        clipOn_ = false;
    }
    auto toByte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_Color col{toByte(it.color.r), toByte(it.color.g), toByte(it.color.b), toByte(it.color.a)};
    SDL_Texture* tex = it.texture ? static_cast<const SdlTexture*>(it.texture)->tex : nullptr;
    float tw = it.texture ? static_cast<float>(it.texture->width) : 1,
          th = it.texture ? static_cast<float>(it.texture->height) : 1;
    // SDL's software renderer drops a quad whose coordinates stray outside [0,1], even by rounding.
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    float u0 = unit(it.src.x / tw), v0 = unit(it.src.y / th), u1 = unit((it.src.x + it.src.w) / tw),
          v1 = unit((it.src.y + it.src.h) / th);
    SDL_Vertex v[4];
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {it.corners[i].x, it.corners[i].y};
        v[i].color = col;
        v[i].tex_coord = uv[i];
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

void SdlRenderer::EndFrame() {
    if (canvas_)
        ShowCanvas();
    else
        SDL_RenderPresent(r_);
}

void SdlRenderer::ClearRect(Color c, const PixelRect& rect) {
    if (canvas_) DrawIntoCanvas(false);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetClipRect(r_, &r);
    clipOn_ = true;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    SDL_RenderFillRect(r_, &r);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::EndPartialFrame(const std::vector<PixelRect>& rects) {
    // A GPU window shows the whole canvas (only the damage was drawn into it); the swap is whole.
    if (canvas_) return ShowCanvas();
    SDL_RenderFlush(r_);
    if (!window_) return;  // drawing into memory: nothing to show
    // The software renderer drew straight into the window's framebuffer: send only what changed.
    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    for (const auto& r : rects) out.push_back({r.x, r.y, r.w, r.h});
    if (SDL_UpdateWindowSurfaceRects(window_, out.data(), static_cast<int>(out.size())) != 0) SDL_RenderPresent(r_);
}

bool SdlRenderer::SavePng(const std::string& path) {
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // A GPU window's last frame is in its canvas (a presented back buffer holds nothing sure).
    if (canvas_) SDL_SetRenderTarget(r_, canvas_);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (canvas_) SDL_SetRenderTarget(r_, nullptr);
    if (ok) {
        // The picture is opaque: the frame was cleared with a solid colour.
        ok = IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) Log::Error("Screenshot ---> " + std::string(IMG_GetError()));
    }
    SDL_FreeSurface(s);
    return ok;
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, s, true, "software (offscreen)");
}

}  // namespace engine
