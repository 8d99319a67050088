#include "http/avatar_png.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "server/big_endian.hpp"

namespace {

using servicetest::BE32;

// Reads a PNG as a decoder would: every chunk's CRC checked, the IDAT data inflated and each row's
// filter undone. Only the filters the encoder may use (none, Up) are known; RGBA pixels come back.
std::string DecodeRgba(const std::string& png, int& width, int& height) {
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string idat;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= png.size() && !ended;) {
        const std::uint32_t length = BE32(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
        EXPECT_EQ(BE32(png, at + 8 + length), crc) << typed.substr(0, 4);
        const std::string type = typed.substr(0, 4), data = typed.substr(4);
        if (type == "IHDR") {
            width = static_cast<int>(BE32(data, 0));
            height = static_cast<int>(BE32(data, 4));
            EXPECT_EQ(data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
        } else if (type == "IDAT") {
            idat += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    EXPECT_TRUE(ended);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::string raw(static_cast<std::size_t>(height) * (stride + 1), '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(idat.data()),
                         static_cast<uLong>(idat.size())),
              Z_OK);
    EXPECT_EQ(size, raw.size());
    std::string rgba;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (stride + 1);
        const char filter = raw[row];
        EXPECT_TRUE(filter == 0 || (filter == 2 && y > 0)) << "row " << y << " filter " << int(filter);
        for (std::size_t i = 0; i < stride; ++i) {
            const char above = filter == 2 ? rgba[rgba.size() - stride] : 0;
            rgba.push_back(static_cast<char>(raw[row + 1 + i] + above));
        }
    }
    return rgba;
}

// Any pixels come back as they were given, whatever their rows hold.
TEST(AvatarPng, EncodesPixelsADecoderGetsBack) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1, 1}, Case{3, 5}, Case{17, 2}, Case{64, 64}}) {
        std::string rgba(static_cast<std::size_t>(c.w) * c.h * 4, '\0');
        std::uint32_t x = 12345;
        for (char& b : rgba) b = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
        int w = 0, h = 0;
        EXPECT_EQ(DecodeRgba(marblix_service::EncodePng(rgba, c.w, c.h), w, h), rgba) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

// The largest picture is compressed: a megabyte of pixels, a few kilobytes of file.
TEST(AvatarPng, TheLargestPictureIsSmall) {
    const std::string png = marblix_service::AvatarPng("1000000002", 512);
    int w = 0, h = 0;
    EXPECT_EQ(DecodeRgba(png, w, h).size(), 512u * 512u * 4u);
    EXPECT_EQ(w, 512);
    EXPECT_LT(png.size(), 64u * 1024u) << png.size();
}

}  // namespace
