/*
 * Feeds short hand-made byte strings to ReadImageSize and compares the size it returns, or
 * nullopt, with the expected one. The good inputs hold little more than a header, so the size must
 * be found without decoding any pixels. The bad ones are cut short, carry a zero size, have their
 * parts in the wrong order or are no image at all.
 */
#include "platform/render/image_header.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ImageHeader, SizeComesFromEachFormatsHeader) {
    using S = std::string;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ImageSize> size;
    };
    // The length is given because the literal contains zero bytes, at which a plain conversion
    // would stop.
    const S png = S("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    const S jpeg = S("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\x01\x2C\x00\xC8", 17);  // APP0, then SOF0
    // The formats differ in byte order and layout. JPEG stores the height first, 0x012C = 300,
    // then the width, 0x00C8 = 200. BMP is little-endian and its height of -16 means rows from the
    // top, so the size is 16. Extended WebP stores each side less one: 0x03FF = 1023 gives 1024.
    const Case cases[] = {
        {"png", png + S("\0\0\x3e\x80\0\0\0\x03", 8), ImageSize{16000, 3}},
        {"jpeg", jpeg, ImageSize{200, 300}},
        {"jpeg with fill bytes", S("\xFF\xD8\xFF\xFF\xC2\0\x11\x08\x00\x10\x00\x20", 12), ImageSize{32, 16}},
        {"gif", S("GIF89a\x40\x01\xF0\x00", 10), ImageSize{320, 240}},
        {"bmp top-down", S("BM") + S(12, '\0') + S("\x28\0\0\0\x10\0\0\0\xF0\xFF\xFF\xFF", 12), ImageSize{16, 16}},
        {"webp extended", S("RIFF\0\0\0\0WEBPVP8X", 16) + S(8, '\0') + S("\xFF\x03\0\xFF\x03\0", 6),
         ImageSize{1024, 1024}},
        {"png cut short", png, std::nullopt},
        {"png with zero width", png + S(8, '\0'), std::nullopt},
        {"jpeg scan before frame", S("\xFF\xD8\xFF\xDA\0\x02", 6), std::nullopt},
        {"jpeg segment running off the end", S("\xFF\xD8\xFF\xE0\xFF\xFF", 6), std::nullopt},
        {"html", "<html>hello</html>", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Bytes(c.bytes);
        EXPECT_EQ(ReadImageSize(b), c.size);
    }
}

}  // namespace
}  // namespace engine
