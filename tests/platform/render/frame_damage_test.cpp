// Partial frames: what counts as damage, and that drawing only the damage gives the same picture.
#include "platform/render/frame_damage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_renderer.hpp"
#include "platform/render/render_system.hpp"

namespace engine {
namespace {

// Both the partial and the whole renderer get this size, 160 × 120 = 19200 pixels, so their saved
// pictures can be compared directly.
constexpr int kW = 160, kH = 120;

// Builds an axis-aligned item with its corners in ring order from (x, y). With a texture, src
// spans the whole of it, so the picture is stretched to w by h. With a null texture, src keeps its
// default and the item is known by its corners and colour alone.
DrawItem Quad(const Texture* t, float x, float y, float w, float h, Color c = Color::White()) {
    DrawItem it;
    it.texture = t;
    if (t) it.src = {0, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
    it.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    it.color = c;
    return it;
}

// FrameDamage::Between takes summaries of two frames, not the draw lists themselves, so each list
// goes through Summarise first.
std::vector<ShownItem> Shown(const std::vector<DrawItem>& items) { return Summarise(items); }

TEST(FrameDamage, CoversWhatMovedAppearedVanishedOrChanged) {
    const PixelRect screen{0, 0, kW, kH};
    const DrawItem bg = Quad(nullptr, 0, 0, kW, kH, Color::Black());
    const DrawItem a = Quad(nullptr, 10, 10, 20, 20), b = Quad(nullptr, 100, 60, 20, 20);
    DrawItem aMoved = a;
    // The shift of 5 is less than the width of 20, so the old and new places share a strip 15
    // wide.
    for (auto& c : aMoved.corners) c.x += 5;
    DrawItem bFaded = b;
    bFaded.color.a = 0.5f;

    EXPECT_TRUE(FrameDamage::Between(Shown({bg, a, b}), Shown({bg, a, b}), screen).empty());
    // Old and new places, overlapping, become one rectangle.
    auto moved = FrameDamage::Between(Shown({bg, a, b}), Shown({bg, aMoved, b}), screen);
    ASSERT_EQ(moved.size(), 1u);
    // The item covers x 10 to 30 before and 15 to 35 after, y 10 to 30 both times. Together that
    // is 25 by 20, and one pixel of margin on each side makes it 27 by 22 starting at (9, 9).
    EXPECT_EQ(moved[0], (PixelRect{9, 9, 27, 22}));
    auto faded = FrameDamage::Between(Shown({bg, a, b}), Shown({bg, a, bFaded}), screen);
    ASSERT_EQ(faded.size(), 1u);
    // Nothing moved, so a change of alpha alone has to be noticed, and it damages just the item's
    // own bounds.
    EXPECT_EQ(faded[0], Bounds(b));
    auto gone = FrameDamage::Between(Shown({bg, a, b}), Shown({bg, b}), screen);
    ASSERT_EQ(gone.size(), 1u);
    // An item missing from the new frame damages its old place, because what lay beneath it has to
    // be drawn again.
    EXPECT_EQ(gone[0], Bounds(a));
    // Two far-apart changes stay two small rectangles.
    EXPECT_EQ(FrameDamage::Between(Shown({bg, a, b}), Shown({bg, aMoved, bFaded}), screen).size(), 2u);
    // A change of drawing order damages the item that moved in it.
    EXPECT_FALSE(FrameDamage::Between(Shown({bg, a, b}), Shown({bg, b, a}), screen).empty());
    // Most of the screen changed: one full frame.
    auto full = FrameDamage::Between(Shown({bg, a}), Shown({Quad(nullptr, 0, 0, kW, kH, Color::White()), a}), screen);
    ASSERT_EQ(full.size(), 1u);
    // The result equals the screen exactly: the margin around a full-size item is cut off at the
    // edges.
    EXPECT_EQ(full[0], screen);
}

// Thirty 4 by 4 squares stand on a diagonal, 30 apart, and each moves one pixel to the right. The
// neighbours do not touch, so only deliberate merging keeps the count within kMaxRects. Merging
// may take in untouched pixels but must not lose a changed one.
TEST(FrameDamage, ManySmallChangesAreMergedIntoAFewRectangles) {
    const PixelRect screen{0, 0, 1000, 1000};
    std::vector<DrawItem> before, after;
    for (int i = 0; i < 30; ++i) {
        before.push_back(Quad(nullptr, 30.0f * static_cast<float>(i), 30.0f * static_cast<float>(i), 4, 4));
        after.push_back(Quad(nullptr, 30.0f * static_cast<float>(i) + 1, 30.0f * static_cast<float>(i), 4, 4));
    }
    auto rects = FrameDamage::Between(Shown(before), Shown(after), screen);
    EXPECT_LE(rects.size(), FrameDamage::kMaxRects);
    for (const auto& it : after) {
        // The first square touches the top edge, where its margin would stick out of the screen.
        // Bounds are cut to the screen before the check, since no damage rectangle reaches
        // outside.
        PixelRect b = Intersect(Bounds(it), screen);
        bool covered = false;
        // An intersection equal to b means that b lies wholly inside this one rectangle; being
        // covered by several in part does not count.
        for (const auto& r : rects) covered = covered || Intersect(r, b) == b;
        EXPECT_TRUE(covered);
    }
}

// Returns the renderer's current picture as the bytes of a PNG file, which makes comparing two
// pictures a plain string comparison. The name keeps the files of the two renderers apart.
std::string Png(Renderer& r, const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / ("marblix-damage-" + name + ".png");
    EXPECT_TRUE(r.SavePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument stop the line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Makes a 16 by 16 texture in which every texel has its own colour: red alternates in squares of
// four, green grows with x and blue with y, up to 15 × 15 = 225. Sampling that is off by even one
// texel therefore shows up in the comparison.
TexturePtr Checker(Renderer& r, std::uint8_t alpha) {
    std::vector<std::uint8_t> px(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = &px[(y * 16 + x) * 4];
            // For x = 5, y = 2 the squares are 1 and 0; their sum is odd, so red is 30.
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 240 : 30;
            p[1] = static_cast<std::uint8_t>(x * 15);
            p[2] = static_cast<std::uint8_t>(y * 15);
            p[3] = alpha;
        }
    return r.CreateTexture(16, 16, px.data());
}

// Frames a player could see: a sprite moving by fractions of a pixel, one fading, order swaps,
// a clipped item, an item leaving.
std::vector<std::vector<DrawItem>> Frames(const Texture* solid, const Texture* glass) {
    std::vector<std::vector<DrawItem>> frames;
    const DrawItem bg = Quad(nullptr, 0, 0, kW, kH, Color(0.1f, 0.1f, 0.3f));
    for (int i = 0; i < 6; ++i) {
        std::vector<DrawItem> f{bg};
        // The step of 7.3 puts edges between pixels, at x = 27.3 in frame 1 and 56.5 in frame 5,
        // so damage must round outwards to cover the partly touched pixels.
        DrawItem moving = Quad(solid, 20 + 7.3f * static_cast<float>(i), 30, 32, 32);
        // Alpha falls from 1 to 0.25 over the six frames. The item overlaps the moving one, so
        // repainting it needs whatever lies beneath as well.
        DrawItem fading = Quad(glass, 50, 40, 48, 48, Color(1, 1, 1, 1.0f - 0.15f * static_cast<float>(i)));
        // Only frame 3 swaps the two, so the order changes twice: going into this frame and coming
        // out of it. They overlap here, which makes the order visible.
        if (i == 3) {
            f.push_back(fading);
            f.push_back(moving);
        } else {
            f.push_back(moving);
            f.push_back(fading);
        }
        if (i >= 2) {
            DrawItem clipped = Quad(solid, 110, 70 + static_cast<float>(i), 40, 40);
            clipped.clipped = true;
            // The clip stays put while the item slides down from y = 72 to 75. The item covers the
            // clip throughout, so only the texture seen through this window changes.
            clipped.clip = {115, 75, 20, 20};
            f.push_back(clipped);
        }
        // Last drawn in frame 3; frame 4 must restore the background in its place.
        if (i < 4) f.push_back(Quad(glass, 5, 90, 20, 20));
        frames.push_back(f);
    }
    return frames;
}

TEST(FrameDamage, PartialFramesLookExactlyLikeWholeOnes) {
    std::unique_ptr<Renderer> partial = MakeOffscreenRenderer(kW, kH), whole = MakeOffscreenRenderer(kW, kH);
    ASSERT_TRUE(partial && whole);
    // Drawing only the damage relies on the previous picture still being there for all the other
    // pixels.
    ASSERT_TRUE(partial->KeepsLastFrame());
    TexturePtr ps = Checker(*partial, 255), pg = Checker(*partial, 160);
    // Each renderer gets textures it created itself, made from the same pixels.
    TexturePtr ws = Checker(*whole, 255), wg = Checker(*whole, 160);
    auto pf = Frames(ps.get(), pg.get()), wf = Frames(ws.get(), wg.get());
    // Lives across the loop, so from the second frame on it has a last frame to compare with.
    RenderSystem kept;
    long long redrawn = 0;
    for (std::size_t i = 0; i < pf.size(); ++i) {
        kept.Show(*partial, pf[i], Color(0.1f, 0.1f, 0.3f));
        // The first frame is left out, as there is nothing earlier to compare it with.
        if (i > 0) redrawn += kept.LastPresentedPixels();
        RenderSystem fresh;  // knows no last frame: draws everything
        fresh.Show(*whole, wf[i], Color(0.1f, 0.1f, 0.3f));
        EXPECT_EQ(Png(*partial, "p"), Png(*whole, "w")) << "frame " << i;
    }
    // The limit is 48000 of the 96000 pixels in five whole frames. Without it, redrawing
    // everything each time would pass the picture comparison too.
    EXPECT_LT(redrawn, 5LL * kW * kH / 2);  // well under five whole frames
}

}  // namespace
}  // namespace engine
