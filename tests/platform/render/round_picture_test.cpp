/*
 * Cuts opaque white pictures with CutToCircle and reads single alpha values to see which pixels
 * stay. The cases are a square, a wide picture and one whose pixel buffer is empty.
 */
#include "platform/render/round_picture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

DecodedImage Opaque(int w, int h) {
    DecodedImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    return image;
}

std::uint8_t AlphaAt(const DecodedImage& image, int x, int y) {
    return image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + 3)];
}

TEST(RoundPicture, CornersGoTheMiddleStaysAndTheEdgeIsSoft) {
    DecodedImage image = Opaque(150, 150);
    CutToCircle(image);
    // The disc has its centre at 75 and a radius of 75. Pixel (10, 10) is about 91 away from the
    // centre, so it goes although it is not a corner.
    for (auto [x, y] : {std::pair{0, 0}, {149, 0}, {0, 149}, {149, 149}, {10, 10}}) EXPECT_EQ(AlphaAt(image, x, y), 0);
    for (auto [x, y] : {std::pair{75, 75}, {75, 1}, {1, 75}, {148, 75}, {75, 148}})
        EXPECT_EQ(AlphaAt(image, x, y), 255);
    // On the rim, pixels are neither in nor out.
    int soft = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x) soft += AlphaAt(image, x, y) > 0 && AlphaAt(image, x, y) < 255;
    // The rim is about 471 pixels long, so 100 is a loose lower limit that a hard edge would still
    // fail.
    EXPECT_GT(soft, 100);
    EXPECT_EQ(image.rgba[0], 255);  // colour is left alone
}

TEST(RoundPicture, AWidePictureKeepsTheDiscOfItsShorterSide) {
    DecodedImage image = Opaque(200, 100);
    CutToCircle(image);
    EXPECT_EQ(AlphaAt(image, 100, 50), 255);
    EXPECT_EQ(AlphaAt(image, 100, 1), 255);
    // The disc spans x 50 to 150. An ellipse stretched over the full width would have kept this
    // pixel.
    EXPECT_EQ(AlphaAt(image, 30, 50), 0);  // beside the disc
}

TEST(RoundPicture, APictureWithoutPixelsIsLeftAlone) {
    DecodedImage image;
    // The size promises 64 bytes but the buffer is empty, so the size alone must not decide
    // whether pixels are touched.
    image.width = 4;
    image.height = 4;
    CutToCircle(image);
    EXPECT_TRUE(image.rgba.empty());
}

}  // namespace
}  // namespace engine
