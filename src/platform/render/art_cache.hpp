#pragma once
// Rasterised art kept on disk (in the user's cache folder), so a start at a screen scale seen
// before copies pixels instead of rasterising vector art again. An entry is named by a hash of
// the art's text and the pixel size, and carries a checksum of its pixels: a truncated, damaged
// or foreign file is thrown away and rebuilt, never shown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

class ArtCache {
public:
    // "" turns the cache off (the default: tests and tools never touch the user's folder).
    static void SetFolder(const std::string& folder);
    static const std::string& folder();
    // $XDG_CACHE_HOME/marblix/art, else ~/.cache/marblix/art.
    static std::string DefaultFolder();

    // The RGBA pixels stored for this art at this size, if a sound entry exists.
    static std::optional<std::vector<std::uint8_t>> Load(std::string_view svgText, int w, int h);
    // Keeps the pixels (w * h * 4 bytes), replacing the entry whole; false when it cannot be written.
    static bool Store(std::string_view svgText, int w, int h, const std::vector<std::uint8_t>& rgba);
    // The art's pixels at this size: the stored ones, else rasterised by `r` and stored for the next
    // start (with the cache off, just rasterised). Empty where `r` makes no pixels.
    static std::vector<std::uint8_t> Rasterized(Renderer& r, std::string_view svgText, int w, int h);

    // Where the entry for this art and size lives (for tests and tools).
    static std::string EntryPath(std::string_view svgText, int w, int h);
    static std::uint64_t Hash(const void* data, std::size_t n, std::uint64_t seed = 0);
};

}  // namespace engine
