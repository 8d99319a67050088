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

TexturePtr SvgLibrary::Texture(const std::string& name, int w, int h) {
    auto src = Sources().find(name);
    if (src == Sources().end()) {
        Log::Error("Art ---> unknown picture " + name);
        return nullptr;
    }
    Renderer* r = Renderer::Current();
    if (!r) return nullptr;
    w = std::max(1, w);
    h = std::max(1, h);
    auto key = std::make_tuple(name, w, h);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TexturePtr t;
    if (!ArtCache::folder().empty()) {
        // Pixels kept from an earlier start at this size come first; new ones are kept for the next.
        if (auto kept = ArtCache::Load(src->second, w, h)) {
            t = r->CreateTexture(w, h, kept->data());
        } else if (auto px = r->RasterizeSvgPixels(src->second, w, h); !px.empty()) {
            ArtCache::Store(src->second, w, h, px);
            t = r->CreateTexture(w, h, px.data());
        }
    }
    if (!t) t = r->RasterizeSvg(src->second, w, h);
    cache[key] = t;
    return t;
}

SpritePtr SvgLibrary::WorldSprite(const std::string& name, float worldW, float worldH, float ppu) {
    int w = static_cast<int>(std::lround(worldW * ppu)), h = static_cast<int>(std::lround(worldH * ppu));
    TexturePtr t = Texture(name, w, h);
    if (!t) return nullptr;
    auto s = Sprite::FromTexture(t, t->size().x / std::max(worldW, 1e-6f), name);
    return s;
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
