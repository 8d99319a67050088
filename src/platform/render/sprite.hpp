#pragma once
// A region of a texture with a pivot and a pixels-per-unit density for world drawing.
#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/texture.hpp"

namespace engine {

struct Sprite {
    TexturePtr texture;
    Rect rect;                  // texels: x, y from the top-left of the texture
    Vec2 pivot{0.5f, 0.5f};     // 0..1, from the bottom-left of the rect
    float pixelsPerUnit = 100;  // texels per world unit
    std::string name;

    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    static std::shared_ptr<Sprite> FromTexture(TexturePtr tex, float ppu = 100, std::string name = {});
};
using SpritePtr = std::shared_ptr<Sprite>;

inline std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr tex, float ppu, std::string name_) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, tex ? static_cast<float>(tex->width) : 0.f, tex ? static_cast<float>(tex->height) : 0.f};
    s->texture = std::move(tex);
    s->pixelsPerUnit = ppu;
    s->name = std::move(name_);
    return s;
}

}  // namespace engine
