#pragma once
// What a backend offers for drawing: textures from pixels, SVG, encoded images and text, and quads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/draw_item.hpp"
#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual TexturePtr CreateTexture(int w, int h, const std::uint8_t* rgba) = 0;
    virtual TexturePtr RasterizeSvg(std::string_view svg, int w, int h) = 0;
    virtual TexturePtr DecodeImage(const std::vector<std::uint8_t>& bytes) = 0;
    virtual TexturePtr RenderText(const TextStyle& style, std::string_view utf8) = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawItem& item) = 0;
    virtual void EndFrame() = 0;
    virtual bool SavePng(const std::string& path) = 0;
    virtual const char* Name() const = 0;

    // The renderer of the running game, for components that make textures.
    static Renderer* Current();
    static void SetCurrent(Renderer* r);
};

}  // namespace engine
