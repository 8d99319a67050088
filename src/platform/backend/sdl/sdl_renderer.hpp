#pragma once
// The renderer over an SDL_Renderer: a window's, or a software one drawing into memory.
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // window: a software renderer drawing into this window's framebuffer, which keeps its pixels
    // between frames, so frames may be partial.
    SdlRenderer(SDL_Renderer* r, SDL_Surface* target, bool ownsTarget, const char* name,
                SDL_Window* softwareWindow = nullptr);
    ~SdlRenderer() override;
    int width() const override;
    int height() const override;
    TexturePtr CreateTexture(int w, int h, const std::uint8_t* rgba) override;
    TexturePtr RasterizeSvg(std::string_view svg, int w, int h) override;
    bool DecodePixels(const std::vector<std::uint8_t>& bytes, DecodedImage& out) const override;
    std::vector<std::uint8_t> RasterizeSvgPixels(std::string_view svg, int w, int h) override;
    TexturePtr RenderText(const TextStyle& style, std::string_view utf8) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawItem& item) override;
    void EndFrame() override;
    bool KeepsLastFrame() const override { return target_ != nullptr || window_ != nullptr; }
    void ClearRect(Color clear, const PixelRect& rect) override;
    void EndPartialFrame(const std::vector<PixelRect>& rects) override;
    bool SavePng(const std::string& path) override;
    const char* Name() const override { return name_; }
    SDL_Renderer* raw() const { return r_; }

private:
    TexturePtr FromSurface(SDL_Surface* s);
    TTF_Font* Font(const std::string& file, int size);
    SDL_Renderer* r_;
    SDL_Surface* target_;
    SDL_Window* window_;
    bool ownsTarget_;
    const char* name_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::vector<unsigned char>> fontFiles_;  // the fonts read these; closed first
    bool clipOn_ = false;
};

// A software renderer into an RGBA surface of the given size (headless screenshots).
std::unique_ptr<Renderer> MakeOffscreenRenderer(int w, int h);

}  // namespace engine
