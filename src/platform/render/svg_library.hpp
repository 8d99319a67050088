#pragma once
// Vector art by name, rasterised on first use at the size it is shown, then cached.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.hpp"

namespace engine {

class SvgLibrary {
public:
    static void Register(const std::string& name, std::string_view svgText);
    static bool Has(const std::string& name);
    // The picture at (w, h) pixels; nullptr for an unknown name or without a renderer.
    static TexturePtr Texture(const std::string& name, int w, int h);
    // The same, made afresh and kept by nobody but the caller: it goes when the caller lets go.
    static TexturePtr OwnTexture(const std::string& name, int w, int h);
    // The picture's pixels at (w, h), RGBA with straight alpha, kept by nobody: for pictures made from
    // several. Empty for an unknown name or without a renderer.
    static std::vector<std::uint8_t> Pixels(const std::string& name, int w, int h);
    // A sprite of the given world size, sharp at `pixelsPerUnit` screen pixels per world unit.
    static SpritePtr WorldSprite(const std::string& name, float worldW, float worldH, float pixelsPerUnit);
    // The same sprite without its pixels yet: its rect is the texel size its texture is to have.
    static SpritePtr WorldShape(const std::string& name, float worldW, float worldH, float pixelsPerUnit);
    // Drops cached pictures nobody else holds.
    static std::size_t ReleaseUnused();
    static std::size_t CachedCount();
    static void ClearCache();
};

}  // namespace engine
