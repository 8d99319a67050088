/*
 * Rasterises vector art at the pixel size it will cover on the canvas and wraps it in a sprite of
 * matching density.
 */
#include "platform/widgets/ui_sprite.hpp"

#include <cmath>

#include "platform/render/svg_library.hpp"
#include "platform/widgets/canvas.hpp"

namespace engine {

SpritePtr UiSprite(const std::string& svgName, float w, float h) {
    return UiSprite(svgName, w, h, Canvas::CurrentScale());
}

SpritePtr UiSprite(const std::string& svgName, float w, float h, float canvasScale) {
    if (w <= 0 || h <= 0) return nullptr;
    // At scale 1.5, 50 x 20 asks for 75 x 30 texels.
    int pw = static_cast<int>(std::lround(w * canvasScale)), ph = static_cast<int>(std::lround(h * canvasScale));
    TexturePtr t = SvgLibrary::Texture(svgName, pw, ph);
    if (!t) return nullptr;
    // Native size in canvas units is texels * 100 / pixelsPerUnit.
    return Sprite::FromTexture(t, 100.0f * t->size().x / w, svgName);
}

}  // namespace engine
