/*
 * Keeps rasterized SVG pixels on disk so that they need not be drawn again. Rasterized() tries
 * Load() first, and on a miss has the renderer draw the art and hands the pixels to Store(). The
 * file name comes from the hash of the SVG text and the size, so changed art gets a new entry. An
 * empty folder turns the cache off.
 */
#include "platform/render/art_cache.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/render/renderer.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {
// Load() refuses a file that starts with anything else, so a change to the layout below needs a
// new value here.
constexpr char kMagic[8] = {'M', 'X', 'A', 'R', 'T', '0', '0', '1'};

// Written and read as raw memory, in the machine's own byte order; the pixels follow directly.
struct Header {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t artHash;
    std::uint64_t pixelHash;
};

std::string& Folder() {
    static std::string f;
    return f;
}

// The seed shapes every file name and header: with another one, existing entries would no longer
// be found.
std::uint64_t ArtHash(std::string_view svg) { return ArtCache::Hash(svg.data(), svg.size(), 0x5EEDu); }
}  // namespace

std::uint64_t ArtCache::Hash(const void* data, std::size_t n, std::uint64_t seed) {
    // FNV-1a over 8-byte words (then the tail): quick on megabytes of pixels, and any changed byte shows.
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = 1469598103934665603ull ^ seed;
    std::size_t i = 0;
    // 20 bytes go in as two words and then four single bytes.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 1099511628211ull;
        // Multiplication carries changes only towards the higher bits; this brings them back down.
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h ^ n;
}

void ArtCache::SetFolder(const std::string& folder) { Folder() = folder; }
const std::string& ArtCache::folder() { return Folder(); }

// A variable that is set but empty counts as unset. With neither usable the result is empty, which
// as a folder means no caching.
std::string ArtCache::DefaultFolder() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/marblix/art";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.cache/marblix/art";
    return {};
}

std::string ArtCache::EntryPath(std::string_view svg, int w, int h) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(ArtHash(svg)), w, h);
    return Folder() + "/" + name;
}

std::optional<std::vector<std::uint8_t>> ArtCache::Load(std::string_view svg, int w, int h) {
    if (Folder().empty() || w <= 0 || h <= 0) return std::nullopt;
    const std::string path = EntryPath(svg, w, h);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    Header hd{};
    // Four bytes per pixel, widened before multiplying so that large sizes do not overflow an int.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    std::vector<std::uint8_t> px(bytes);
    // The checks run in file order and stop at the first mismatch; the last read makes a file with
    // extra bytes at its end fail too.
    bool ok = std::fread(&hd, sizeof hd, 1, f) == 1 && std::memcmp(hd.magic, kMagic, 8) == 0 &&
              hd.width == static_cast<std::uint32_t>(w) && hd.height == static_cast<std::uint32_t>(h) &&
              hd.artHash == ArtHash(svg) && std::fread(px.data(), 1, bytes, f) == bytes && std::fgetc(f) == EOF;
    std::fclose(f);
    if (ok) ok = hd.pixelHash == Hash(px.data(), px.size());
    if (!ok) {
        Log::Info("Art cache ---> damaged entry " + path + ", rebuilding");
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return std::nullopt;
    }
    return px;
}

std::vector<std::uint8_t> ArtCache::Rasterized(Renderer& r, std::string_view svg, int w, int h) {
    if (folder().empty()) return r.RasterizeSvgPixels(svg, w, h);
    if (auto kept = Load(svg, w, h)) return std::move(*kept);
    std::vector<std::uint8_t> px = r.RasterizeSvgPixels(svg, w, h);
    // An empty result is not kept, so the next call tries again. A failed Store() costs only the
    // saving, as the pixels are returned anyway.
    if (!px.empty()) Store(svg, w, h, px);
    return px;
}

bool ArtCache::Store(std::string_view svg, int w, int h, const std::vector<std::uint8_t>& rgba) {
    if (Folder().empty() || w <= 0 || h <= 0) return false;
    // Load() expects exactly this many bytes for the size, so any other count is refused before a
    // file is made.
    if (rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return false;
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    const std::string path = EntryPath(svg, w, h);
    // Written beside the entry and renamed over it: a reader never sees half a file.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    Header hd{};
    std::memcpy(hd.magic, kMagic, 8);
    hd.width = static_cast<std::uint32_t>(w);
    hd.height = static_cast<std::uint32_t>(h);
    hd.artHash = ArtHash(svg);
    hd.pixelHash = Hash(rgba.data(), rgba.size());
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&hd, sizeof hd, 1, f) == 1 && std::fwrite(rgba.data(), 1, rgba.size(), f) == rgba.size();
    // Closing comes first in the expression so that it happens even after a failed write; it also
    // flushes, so a full disk may show only here.
    ok = std::fclose(f) == 0 && ok;
    if (ok) {
        std::filesystem::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(tmp, ec);
    return ok;
}

}  // namespace engine
