#pragma once
// What changed between two frames, as a few screen rectangles. Where the renderer keeps the last
// frame's pixels (the software path), only these are cleared, drawn again and presented, so one
// breathing ball costs a ball's worth of pixels rather than a whole screen.
#include <cstdint>
#include <vector>

#include "platform/render/draw_item.hpp"

namespace engine {

// Whole pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// The pixels an item can touch (its quad's bounds, cut by its clip), one pixel of margin for filtering.
PixelRect Bounds(const DrawItem& item);
// Everything an item shows: same key, same pixels.
std::uint64_t ItemKey(const DrawItem& item);

// What a drawn item leaves behind for the next frame's comparison (no pointer into textures that
// may be gone by then).
struct ShownItem {
    std::uint64_t key = 0;
    PixelRect bounds;
};
std::vector<ShownItem> Summarise(const std::vector<DrawItem>& items);

class FrameDamage {
public:
    // More rectangles than this are merged; more damage than this share of the screen is a full frame.
    static constexpr std::size_t kMaxRects = 8;
    static constexpr double kFullShare = 0.6;

    // The rectangles of `screen` that differ between the frames, or {screen} for a full redraw.
    // Items are in draw order. An item that appears, disappears, changes or moves in the drawing
    // order damages its bounds in both frames.
    static std::vector<PixelRect> Between(const std::vector<ShownItem>& before, const std::vector<ShownItem>& after,
                                          PixelRect screen);
};

}  // namespace engine
