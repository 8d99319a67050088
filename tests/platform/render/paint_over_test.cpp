/*
 * Paints small single-colour pictures over others with PaintOverOpaque and reads the result back
 * pixel by pixel. One test uses single pixels to pin down the mixing and its rounding; the other
 * uses full-strength ink to pin down placement and cutting at the edges. The lower picture is
 * changed in place, so it is built afresh for every case.
 */
#include "platform/render/paint_over.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

std::vector<std::uint8_t> Fill(int w, int h, Pixel p) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < w * h; ++i) v.insert(v.end(), p.begin(), p.end());
    return v;
}

Pixel At(const std::vector<std::uint8_t>& v, int w, int x, int y) {
    const auto i = static_cast<std::size_t>((y * w + x) * 4);
    return {v[i], v[i + 1], v[i + 2], v[i + 3]};
}

TEST(PaintOverOpaque, MixesByTheUpperPicturesAlphaAndKeepsTheLowerOpaque) {
    struct Case {
        Pixel above, expected;
    } cases[] = {
        {{255, 0, 0, 0}, {10, 20, 30, 255}},           // transparent: nothing changes
        {{200, 100, 50, 255}, {200, 100, 50, 255}},    // opaque: replaced
        {{255, 255, 255, 128}, {133, 138, 143, 255}},  // half: (255*128 + 10*127) / 255, rounded
        {{0, 0, 0, 64}, {7, 15, 22, 255}},
    };
    // In the last case black at alpha 64 leaves 191/255 of the colour below: 10, 20 and 30 become
    // 7.49, 14.98 and 22.47, rounded to 7, 15 and 22.
    for (const Case& c : cases) {
        std::vector<std::uint8_t> below = Fill(1, 1, {10, 20, 30, 255});
        const std::vector<std::uint8_t> above = Fill(1, 1, c.above);
        PaintOverOpaque(below.data(), 1, 1, above.data(), 1, 1, 0, 0);
        // The braces turn the byte into an int, so a failure prints a number and not a character.
        EXPECT_EQ(At(below, 1, 0, 0), c.expected) << int{c.above[3]};
    }
}

TEST(PaintOverOpaque, LandsAtItsOffsetAndIsCutAtTheEdges) {
    const Pixel base{0, 0, 0, 255}, ink{255, 255, 255, 255};
    struct Case {
        int x, y;
    } cases[] = {{1, 1}, {-1, -1}, {3, 2}, {-3, 0}, {4, 4}};
    // At (-1, -1) only the ink's last pixel lands, on (0, 0); at (3, 2) one column of it fits. At
    // (-3, 0) and (4, 4) it misses altogether and every pixel must keep the base colour.
    for (const Case& c : cases) {
        std::vector<std::uint8_t> below = Fill(4, 4, base);
        const std::vector<std::uint8_t> above = Fill(2, 2, ink);
        PaintOverOpaque(below.data(), 4, 4, above.data(), 2, 2, c.x, c.y);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= c.x && x < c.x + 2 && y >= c.y && y < c.y + 2;
                EXPECT_EQ(At(below, 4, x, y), inside ? ink : base) << c.x << "," << c.y << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace engine
