/*
 * Blends one picture into another in place, visiting only the pixels where the two overlap.
 */
#include "platform/render/paint_over.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {

void PaintOverOpaque(std::uint8_t* below, int bw, int bh, const std::uint8_t* above, int aw, int ah, int x, int y) {
    // For x = -3 the columns start at 0 below and at 3 in `above`; with no overlap the loops do
    // not run.
    const int x0 = std::max(0, x), x1 = std::min(bw, x + aw);
    const int y0 = std::max(0, y), y1 = std::min(bh, y + ah);
    for (int row = y0; row < y1; ++row) {
        std::uint8_t* d =
            below + (static_cast<std::size_t>(row) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x0)) * 4;
        const std::uint8_t* s =
            above +
            (static_cast<std::size_t>(row - y) * static_cast<std::size_t>(aw) + static_cast<std::size_t>(x0 - x)) * 4;
        for (int col = x0; col < x1; ++col, d += 4, s += 4) {
            const unsigned a = s[3];
            if (a == 0) continue;
            // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 gives 38427 / 255
            // = 150. Alpha 255 yields the source exactly.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * (255u - a) + 127u) / 255u);
        }
    }
}

}  // namespace engine
