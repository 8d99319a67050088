#pragma once
// Sprites for the canvas from vector art, rasterised at the screen's scale so they stay sharp.
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/sprite.hpp"

namespace engine {

// The picture `svgName` for a w x h (canvas units) image: rasterised at w x h times the canvas
// scale, with a density that makes Image::SetNativeSize give w x h. None for unknown art (which the
// art library logs) or an empty size.
SpritePtr UiSprite(const std::string& svgName, float w, float h);
inline SpritePtr UiSprite(const std::string& svgName, Vec2 size) { return UiSprite(svgName, size.x, size.y); }
// The same at an explicit canvas scale (screen pixels per canvas unit).
SpritePtr UiSprite(const std::string& svgName, float w, float h, float canvasScale);

}  // namespace engine
