#pragma once
// What a backend offers for drawing: textures from pixels, SVG, encoded images and text, and quads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/draw_item.hpp"
#include "platform/render/frame_damage.hpp"
#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top first
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual TexturePtr CreateTexture(int w, int h, const std::uint8_t* rgba) = 0;
    virtual TexturePtr RasterizeSvg(std::string_view svg, int w, int h) = 0;
    // Decodes an encoded picture (PNG, JPEG ...) into pixels for CreateTexture. Touches no state of
    // the renderer, so it may run on any thread; false when the bytes are not a picture.
    virtual bool DecodePixels(const std::vector<std::uint8_t>& bytes, DecodedImage& out) const = 0;
    // The same picture as RGBA pixels (w * h * 4), for keeping; empty where pixels are not made.
    virtual std::vector<std::uint8_t> RasterizeSvgPixels(std::string_view svg, int w, int h) {
        (void)svg, (void)w, (void)h;
        return {};
    }
    virtual TexturePtr RenderText(const TextStyle& style, std::string_view utf8) = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawItem& item) = 0;
    virtual void EndFrame() = 0;

    // Partial frames, where the last frame's pixels stay in place (software drawing into memory):
    // clear one rectangle to redraw inside it, and show just the rectangles that were redrawn.
    virtual bool KeepsLastFrame() const { return false; }
    virtual void ClearRect(Color clear, const PixelRect& rect) { (void)clear, (void)rect; }
    virtual void EndPartialFrame(const std::vector<PixelRect>& rects) { (void)rects, EndFrame(); }
    virtual bool SavePng(const std::string& path) = 0;
    virtual const char* Name() const = 0;

    // The renderer of the running game, for components that make textures.
    static Renderer* Current();
    static void SetCurrent(Renderer* r);
};

}  // namespace engine
