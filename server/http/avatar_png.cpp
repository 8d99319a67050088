#include "http/avatar_png.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace marblix_service {

namespace {

void PutBE32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    PutBE32(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    PutBE32(png, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// The zlib stream of raw, compressed.
std::string Zlib(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a picture");  // only when out of memory
    z.resize(size);
    return z;
}

std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

struct Rgb {
    float r, g, b;
};

// A saturated, mid-light colour from the hue.
Rgb Hue(float h) {
    // Channels stay between 0.30 and 0.75. Hue 0 gives k = 5, 3 and 1, hence 0.75, 0.30 and 0.30,
    // a red.
    auto f = [h](float n) {
        const float k = std::fmod(n + h * 6.0f, 6.0f);
        return 0.75f - 0.45f * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {f(5), f(3), f(1)};
}

}  // namespace

std::string EncodePng(const std::string& rgba, int width, int height) {
    // Each row after the first as its difference from the row above (PNG's filter "Up"): the
    // pictures change slowly from row to row, so that leaves mostly zeros for deflate.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (stride + 1));
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * stride;
        raw.push_back(y == 0 ? 0 : 2);
        for (std::size_t i = 0; i < stride; ++i)
            raw.push_back(static_cast<char>(rgba[row + i] - (y == 0 ? 0 : rgba[row - stride + i])));
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBE32(header, static_cast<std::uint32_t>(width));
    PutBE32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", "");
    return png;
}

std::string AvatarPng(const std::string& id, int side) {
    side = std::clamp(side, 16, 512);
    const std::uint32_t h = Fnv1a(id);
    const Rgb back = Hue(static_cast<float>(h % 360) / 360.0f);
    const Rgb figure{0.97f, 0.95f, 0.92f};
    std::string rgba(static_cast<std::size_t>(side) * side * 4, '\0');
    const float s = static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Coverage of the figure, antialiased over about a pixel: a head and rounded shoulders.
            const float px = (static_cast<float>(x) + 0.5f) / s, py = (static_cast<float>(y) + 0.5f) / s;
            // Distance to the outline as a fraction of the side, positive inside.
            const float head = 0.19f - std::hypot(px - 0.5f, py - 0.40f);
            // The centre lies below the picture, so only the top of the shape shows, from about
            // 0.66 of the height.
            const float body = 0.36f - std::hypot((px - 0.5f) * 0.9f, py - 1.02f);
            // The larger distance joins both shapes. Scaled to pixels, an edge of 0 gives half
            // coverage and 0.5 or more gives full.
            const float edge = std::max(head, body) * s;
            const float cover = std::clamp(edge + 0.5f, 0.0f, 1.0f);
            // A soft shade towards the bottom keeps the plain colour from looking flat.
            const float shade = 1.0f - 0.18f * py;
            const float c[3] = {back.r * shade, back.g * shade, back.b * shade};
            const float f[3] = {figure.r, figure.g, figure.b};
            const std::size_t at = (static_cast<std::size_t>(y) * side + x) * 4;
            for (int k = 0; k < 3; ++k)
                rgba[at + k] = static_cast<char>(std::lround(255.0f * (c[k] + (f[k] - c[k]) * cover)));
            rgba[at + 3] = static_cast<char>(255);
        }
    }
    return EncodePng(rgba, side, side);
}

}  // namespace marblix_service
