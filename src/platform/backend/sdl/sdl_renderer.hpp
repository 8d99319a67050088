#pragma once
// The renderer over an SDL_Renderer: a window's, or a software one drawing into memory.
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Text without a font file of its own uses this fontconfig pattern.
    static constexpr const char* kDefaultFont = "Quicksand:bold";

    // window: a software renderer drawing into this window's framebuffer, which keeps its pixels
    // between frames, so frames may be partial. With neither a target nor a software window, the
    // renderer is a GPU window's: a back buffer keeps nothing once swapped, so frames are composed
    // in a texture the size of the window (the canvas), which does, and copied whole to the window.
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
    bool KeepsLastFrame() const override { return target_ != nullptr || window_ != nullptr || canvas_ != nullptr; }
    // The canvas' pixels are gone (SDL lost its render targets): the next frame is drawn whole.
    void ForgetCanvas();
    void ClearRect(Color clear, const PixelRect& rect) override;
    void EndPartialFrame(const std::vector<PixelRect>& rects) override;
    bool SavePng(const std::string& path) override;
    const char* Name() const override { return name_; }
    SDL_Renderer* raw() const { return r_; }

private:
    TexturePtr FromSurface(SDL_Surface* s);
    // GPU window: draw into the canvas from here on (made, or made again at the output's size, when
    // `fresh`); false when the renderer cannot draw into textures.
    bool DrawIntoCanvas(bool fresh);
    // GPU window: the canvas copied to the window, then presented.
    void ShowCanvas();
    TTF_Font* Font(const std::string& file, int size);
    SDL_Renderer* r_;
    SDL_Surface* target_;
    SDL_Window* window_;
    bool ownsTarget_;
    const char* name_;
    // One opened font per file, set to each text's size as it is drawn (see Font).
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<std::string, OpenFont> fonts_;
    std::map<std::string, std::vector<unsigned char>> fontFiles_;  // the fonts read these; closed first
    bool clipOn_ = false;
    bool gpuWindow_ = false;
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0, canvasH_ = 0;
};

// A software renderer into an RGBA surface of the given size (headless screenshots).
std::unique_ptr<Renderer> MakeOffscreenRenderer(int w, int h);

}  // namespace engine
