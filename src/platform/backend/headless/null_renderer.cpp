/*
 * Hands out textures that have a size but no pixels, so code that measures pictures or text still
 * gets numbers. Sizes come from the caller, from an image's header or, for text, from an estimate
 * made of byte count and font size.
 */
#include "platform/backend/headless/null_renderer.hpp"

#include <algorithm>

#include "platform/render/image_header.hpp"

namespace engine {

TexturePtr NullRenderer::CreateTexture(int w, int h, const std::uint8_t*) { return std::make_shared<Texture>(w, h); }
TexturePtr NullRenderer::RasterizeSvg(std::string_view, int w, int h) {
    return std::make_shared<Texture>(std::max(1, w), std::max(1, h));
}
std::vector<std::uint8_t> NullRenderer::RasterizeSvgPixels(std::string_view, int w, int h) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(1, w)) *
                                     static_cast<std::size_t>(std::max(1, h)) * 4);
}
bool NullRenderer::DecodePixels(const std::vector<std::uint8_t>& bytes, DecodedImage& out) const {
    // Nothing is drawn: the size the header gives is all a texture of ours needs.
    auto size = ReadImageSize(bytes);
    if (!size || size->width > kMaxPictureSide || size->height > kMaxPictureSide) return false;
    out.width = static_cast<int>(size->width);
    out.height = static_cast<int>(size->height);
    // Success leaves rgba empty, so a caller must not expect width * height * 4 bytes.
    out.rgba.clear();
    return true;
}
TexturePtr NullRenderer::RenderText(const TextStyle& style, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
    // Newlines add height, but all bytes count towards the width. "abcd" at 20 px with outline 2
    // gives 44 + 4 = 48 wide and 24 + 4 = 28 high.
    int w = static_cast<int>(static_cast<float>(utf8.size() * static_cast<std::size_t>(style.pixelSize)) * 0.55f) +
            2 * style.outline;
    if (style.wrapWidth > 0) w = std::min(w, style.wrapWidth);
    return std::make_shared<Texture>(std::max(1, w), lines * style.pixelSize * 6 / 5 + 2 * style.outline);
}

}  // namespace engine
