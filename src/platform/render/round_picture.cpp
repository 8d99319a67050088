#include "platform/render/round_picture.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CutToCircle(DecodedImage& image) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return;
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
    const float radius = static_cast<float>(std::min(w, h)) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance of the pixel's centre; the edge pixel keeps the share of it inside the disc.
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            if (cover >= 1) continue;
            std::uint8_t& alpha =
                image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
                               4 +
                           3];
            alpha = static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * cover));
        }
    }
}

}  // namespace engine
