/*
 * Reads a picture's width and height from its first bytes without decoding it. ReadImageSize picks
 * the format by signature and passes the bytes to that format's reader, which checks the length
 * before it touches fixed offsets. The readers end in Sized, which turns a zero side into no
 * result.
 */
#include "platform/render/image_header.hpp"

#include <cstring>

namespace engine {

namespace {

using Bytes = std::span<const std::uint8_t>;

// These readers do no bounds check; the caller must have made sure that the bytes from `at` on
// exist.
std::uint32_t Be16(Bytes b, std::size_t at) { return (std::uint32_t{b[at]} << 8) | b[at + 1]; }
std::uint32_t Be32(Bytes b, std::size_t at) { return (Be16(b, at) << 16) | Be16(b, at + 2); }
std::uint32_t Le16(Bytes b, std::size_t at) { return (std::uint32_t{b[at + 1]} << 8) | b[at]; }
std::uint32_t Le24(Bytes b, std::size_t at) { return Le16(b, at) | (std::uint32_t{b[at + 2]} << 16); }
std::uint32_t Le32(Bytes b, std::size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

// The length comes from strlen, so a magic containing a zero byte would be compared only up to it.
bool StartsWith(Bytes b, std::size_t at, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return b.size() >= at + n && std::memcmp(b.data() + at, magic, n) == 0;
}

std::optional<ImageSize> Sized(std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0) return std::nullopt;
    return ImageSize{w, h};
}

std::optional<ImageSize> Png(Bytes b) {
    // Signature, then the IHDR chunk must come first.
    if (b.size() < 24 || !StartsWith(b, 12, "IHDR")) return std::nullopt;
    // The 8-byte signature, the chunk's length and its type take 16 bytes; width and height
    // follow, big-endian.
    return Sized(Be32(b, 16), Be32(b, 20));
}

std::optional<ImageSize> Jpeg(Bytes b) {
    // Walk the marker segments up to the first start-of-frame.
    std::size_t at = 2;
    // Four bytes are needed for a marker and its length. Every pass moves forward or returns, so
    // damaged input cannot loop for ever.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const std::uint32_t length = Be16(b, at + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the start-of-frame range but are not frames: Huffman tables, a
        // reserved marker and arithmetic coding conditioning.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come length (2), precision (1), height (2) and width (2), so the
            // segment must count at least 7 bytes, and height precedes width.
            if (at + 9 > b.size() || length < 7) return std::nullopt;
            return Sized(Be16(b, at + 7), Be16(b, at + 5));
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageSize> Gif(Bytes b) {
    if (b.size() < 10) return std::nullopt;
    return Sized(Le16(b, 6), Le16(b, 8));
}

std::optional<ImageSize> Bmp(Bytes b) {
    if (b.size() < 26) return std::nullopt;
    // The info header after the 14-byte file header starts with its own size, which tells 16-bit
    // sides from 32-bit ones.
    const std::uint32_t header = Le32(b, 14);
    if (header == 12) return Sized(Le16(b, 18), Le16(b, 20));  // OS/2 core header
    if (header < 40) return std::nullopt;
    const std::int32_t w = static_cast<std::int32_t>(Le32(b, 18));
    const std::int32_t h = static_cast<std::int32_t>(Le32(b, 22));  // negative: stored top-down
    // INT32_MIN has no positive counterpart, so negating it below would overflow.
    if (w <= 0 || h == INT32_MIN) return std::nullopt;
    return Sized(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h < 0 ? -h : h));
}

std::optional<ImageSize> WebP(Bytes b) {
    if (b.size() < 30) return std::nullopt;
    // Sides are stored less one in 24 bits, so a stored 99 means 100.
    if (StartsWith(b, 12, "VP8X")) return Sized(Le24(b, 24) + 1, Le24(b, 27) + 1);
    if (StartsWith(b, 12, "VP8L")) {
        if (b[20] != 0x2F) return std::nullopt;
        // Two 14-bit fields, each less one, width in the low bits: 100x50 is stored as 99 | (49 <<
        // 14).
        const std::uint32_t bits = Le32(b, 21);
        return Sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (StartsWith(b, 12, "VP8 ")) {
        if (b[23] != 0x9D || b[24] != 0x01 || b[25] != 0x2A) return std::nullopt;
        // The low 14 bits are the size; the top two hold a scaling hint and are masked off.
        return Sized(Le16(b, 26) & 0x3FFF, Le16(b, 28) & 0x3FFF);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> b) {
    if (StartsWith(b, 0, "\x89PNG\r\n\x1a\n")) return Png(b);
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Jpeg(b);
    if (StartsWith(b, 0, "GIF87a") || StartsWith(b, 0, "GIF89a")) return Gif(b);
    if (StartsWith(b, 0, "BM")) return Bmp(b);
    if (StartsWith(b, 0, "RIFF") && StartsWith(b, 8, "WEBP")) return WebP(b);
    return std::nullopt;
}

}  // namespace engine
