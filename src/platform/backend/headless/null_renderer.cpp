#include "platform/backend/headless/null_renderer.hpp"

#include <algorithm>

namespace engine {

TexturePtr NullRenderer::CreateTexture(int w, int h, const std::uint8_t*) { return std::make_shared<Texture>(w, h); }
TexturePtr NullRenderer::RasterizeSvg(std::string_view, int w, int h) {
    return std::make_shared<Texture>(std::max(1, w), std::max(1, h));
}
TexturePtr NullRenderer::DecodeImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8) return nullptr;
    return std::make_shared<Texture>(1, 1);
}
TexturePtr NullRenderer::RenderText(const TextStyle& style, std::string_view utf8) {
    if (utf8.empty()) return nullptr;
    int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
    int w = static_cast<int>(utf8.size() * style.pixelSize * 0.55f) + 2 * style.outline;
    if (style.wrapWidth > 0) w = std::min(w, style.wrapWidth);
    return std::make_shared<Texture>(std::max(1, w), lines * style.pixelSize * 6 / 5 + 2 * style.outline);
}

}  // namespace engine
