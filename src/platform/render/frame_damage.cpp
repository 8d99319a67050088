/*
 * Works out which parts of the screen must be redrawn by comparing two frames item by item.
 * Summarise reduces each draw item to a key of its looks and its pixel bounds, and
 * FrameDamage::Between matches the keys of both frames and gathers the bounds of whatever has no
 * match or changed its order. Those rectangles are cut to the screen, merged to a small number,
 * and replaced by the whole screen when they cover too much of it.
 */
#include "platform/render/frame_damage.hpp"
#include "platform/core/fnv_hash.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Greedy: while too many, join the pair that grows the covered area least.
void Merge(std::vector<PixelRect>& rects) {
    // Overlapping rectangles are always joined: drawing the overlap twice would cost more.
    bool joined = true;
    // Starts over after each join, because the larger rectangle may now overlap one that was
    // already passed. Setting joined also ends both loops before the indices shifted by the erase
    // are used again.
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j)
                if (!Intersect(rects[i], rects[j]).Empty()) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    while (rects.size() > FrameDamage::kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // The extra pixels a join would redraw: two 10x10 squares side by side with a gap
                // of 10 have a union of 30x10, so 300 - 200 = 100.
                long long grow = Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (best < 0 || grow < best) {
                    best = grow;
                    bi = i;
                    bj = j;
                }
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}
}  // namespace

// An empty rectangle is ignored rather than joined; otherwise a default one at (0, 0) would
// stretch the result to the screen's corner.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that only share an edge have no common pixel and give an empty result, so Merge does
// not join them as overlapping.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Bounds(const DrawItem& it) {
    float x0 = it.corners[0].x, x1 = x0, y0 = it.corners[0].y, y1 = y0;
    for (const Vec2& c : it.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Written as negated comparisons so that a NaN in the first corner also ends here, before the
    // casts to int.
    if (!(x1 > x0) || !(y1 > y0)) return {};
    // Rounded outwards, then widened by one on each side: corners from 10.2 to 20.5 start at 9 and
    // end at 22, a width of 13.
    PixelRect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
    r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
    if (it.clipped) {
        PixelRect c{static_cast<int>(std::floor(it.clip.x)), static_cast<int>(std::floor(it.clip.y)),
                    static_cast<int>(std::ceil(it.clip.x + it.clip.w)) - static_cast<int>(std::floor(it.clip.x)),
                    static_cast<int>(std::ceil(it.clip.y + it.clip.h)) - static_cast<int>(std::floor(it.clip.y))};
        r = Intersect(r, c);
    }
    return r;
}

// Layer, order and seq stay out of the key: they say when an item is drawn, not how it looks, and
// Between judges the drawing order by itself.
std::uint64_t ItemKey(const DrawItem& it) {
    std::uint64_t h = kFnvOffset;
    const std::uint64_t texture = it.texture ? it.texture->serial : 0;
    h = FnvMix(h, &texture, sizeof texture);
    h = FnvMix(h, &it.src, sizeof it.src);
    h = FnvMix(h, it.corners.data(), sizeof(Vec2) * 4);
    h = FnvMix(h, &it.color, sizeof it.color);
    h = FnvMix(h, &it.clipped, sizeof it.clipped);
    // An unused clip is left out, so leftover values in it cannot make equal items look different.
    if (it.clipped) h = FnvMix(h, &it.clip, sizeof it.clip);
    return h;
}

// Keeps the order of the items, so entry i describes items[i]; RenderSystem::Show relies on that.
std::vector<ShownItem> Summarise(const std::vector<DrawItem>& items) {
    std::vector<ShownItem> out;
    out.reserve(items.size());
    for (const auto& it : items) out.push_back({ItemKey(it), Bounds(it)});
    return out;
}

std::vector<PixelRect> FrameDamage::Between(const std::vector<ShownItem>& before, const std::vector<ShownItem>& after,
                                            PixelRect screen) {
    // The last frame's items by key, each key's in drawing order: an item of the new frame takes the
    // earliest not yet taken. Sorted once rather than hashed into lists: no allocation per item.
    std::vector<std::pair<std::uint64_t, std::size_t>> old(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) old[i] = {before[i].key, i};
    std::sort(old.begin(), old.end());
    // With keys A, B, A before, old is sorted to (A,0), (A,2), (B,1). Two A's in the new frame
    // take indices 0 and 2; a third lands on B's entry, fails the key check and counts as new.
    std::vector<std::size_t> taken(old.size(), 0);  // per key, at its first entry: how many are taken
    std::vector<bool> kept(before.size(), false);
    std::vector<PixelRect> rects;
    auto add = [&](PixelRect r) {
        r = Intersect(r, screen);
        if (!r.Empty()) rects.push_back(r);
    };
    long long lastOld = -1;
    for (const ShownItem& it : after) {
        // Index 0 is the lowest a key can have, so the search stops at the key's first entry, or
        // at the end when there is none.
        const auto first = std::lower_bound(old.begin(), old.end(), std::pair<std::uint64_t, std::size_t>{it.key, 0});
        const auto group = static_cast<std::size_t>(first - old.begin());
        const std::size_t at = group + (group < old.size() ? taken[group] : 0);
        if (at >= old.size() || old[at].first != it.key) {
            add(it.bounds);
            continue;
        }
        ++taken[group];
        const std::size_t was = old[at].second;
        kept[was] = true;
        // Drawn in another order relative to what came before it: what overlaps may now differ.
        if (static_cast<long long>(was) < lastOld) add(it.bounds);
        // Holds the highest old position so far. If A, B, C becomes C, A, B, then A and B fall
        // below C's 2 and are damaged; C need not be, since its overlap with them lies inside
        // their bounds.
        lastOld = std::max(lastOld, static_cast<long long>(was));
    }
    // Old items nobody took have vanished or changed, and what they covered must be painted again.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) add(before[i].bounds);
    if (rects.empty()) return rects;
    Merge(rects);
    long long area = 0;
    for (const auto& r : rects) area += r.Area();
    // Measured after merging, as the joined rectangles are what would be redrawn. On a screen of
    // 1,000,000 pixels, anything above 600,000 becomes a full redraw.
    if (static_cast<double>(area) > kFullShare * static_cast<double>(screen.Area())) return {screen};
    return rects;
}

}  // namespace engine
