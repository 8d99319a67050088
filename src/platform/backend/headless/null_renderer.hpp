#pragma once
// A renderer that draws nothing: textures have sizes only. For tests and benchmarks.
#include "platform/render/renderer.hpp"

namespace engine {

class NullRenderer : public Renderer {
public:
    NullRenderer(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    TexturePtr CreateTexture(int w, int h, const std::uint8_t*) override;
    TexturePtr RasterizeSvg(std::string_view, int w, int h) override;
    // Blank: pictures made from several still come together at their sizes.
    std::vector<std::uint8_t> RasterizeSvgPixels(std::string_view, int w, int h) override;
    bool DecodePixels(const std::vector<std::uint8_t>& bytes, DecodedImage& out) const override;
    TexturePtr RenderText(const TextStyle& style, std::string_view utf8) override;
    void BeginFrame(Color) override { drawn = 0; }
    void Draw(const DrawItem&) override { ++drawn; }
    void EndFrame() override { ++frames; }
    bool SavePng(const std::string&) override { return false; }
    const char* Name() const override { return "null"; }
    int drawn = 0;
    int frames = 0;

private:
    int w_, h_;
};

}  // namespace engine
