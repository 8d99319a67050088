#include "platform/render/svg_library.hpp"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/art_cache.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {
std::map<std::string, std::string_view>& Sources() {
    static std::map<std::string, std::string_view> s;
    return s;
}
std::map<std::tuple<std::string, int, int>, TexturePtr>& Cache() {
    static std::map<std::tuple<std::string, int, int>, TexturePtr> c;
    return c;
}
}  // namespace

void SvgLibrary::Register(const std::string& name, std::string_view svgText) { Sources()[name] = svgText; }
bool SvgLibrary::Has(const std::string& name) { return Sources().count(name) > 0; }

namespace {
const std::string_view* Source(const std::string& name) {
    auto src = Sources().find(name);
    if (src != Sources().end()) return &src->second;
    Log::Error("Art ---> unknown picture " + name);
    return nullptr;
}
}  // namespace

TexturePtr SvgLibrary::Texture(const std::string& name, int w, int h) {
    auto key = std::make_tuple(name, std::max(1, w), std::max(1, h));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TexturePtr t = OwnTexture(name, w, h);
    if (Renderer::Current() && Sources().count(name)) cache[key] = t;
    return t;
}

TexturePtr SvgLibrary::OwnTexture(const std::string& name, int w, int h) {
    const std::string_view* src = Source(name);
    if (!src) return nullptr;
    Renderer* r = Renderer::Current();
    if (!r) return nullptr;
    w = std::max(1, w);
    h = std::max(1, h);
    TexturePtr t;
    if (!ArtCache::folder().empty())
        if (const auto px = ArtCache::Rasterized(*r, *src, w, h); !px.empty()) t = r->CreateTexture(w, h, px.data());
    if (!t) t = r->RasterizeSvg(*src, w, h);
    return t;
}

std::vector<std::uint8_t> SvgLibrary::Pixels(const std::string& name, int w, int h) {
    const std::string_view* src = Source(name);
    Renderer* r = Renderer::Current();
    if (!src || !r) return {};
    w = std::max(1, w);
    h = std::max(1, h);
    return ArtCache::Rasterized(*r, *src, w, h);
}

SpritePtr SvgLibrary::WorldShape(const std::string& name, float worldW, float worldH, float ppu) {
    const int w = std::max(1, static_cast<int>(std::lround(worldW * ppu)));
    const int h = std::max(1, static_cast<int>(std::lround(worldH * ppu)));
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s->pixelsPerUnit = static_cast<float>(w) / std::max(worldW, 1e-6f);
    s->name = name;
    return s;
}

SpritePtr SvgLibrary::WorldSprite(const std::string& name, float worldW, float worldH, float ppu) {
    SpritePtr s = WorldShape(name, worldW, worldH, ppu);
    s->texture = Texture(name, static_cast<int>(s->rect.w), static_cast<int>(s->rect.h));
    return s->texture ? s : nullptr;
}

std::size_t SvgLibrary::ReleaseUnused() {
    std::size_t n = 0;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.use_count() <= 1) {
            it = cache.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}
std::size_t SvgLibrary::CachedCount() { return Cache().size(); }
void SvgLibrary::ClearCache() { Cache().clear(); }

}  // namespace engine
