/*
 * Checks the draw items an Image emits for its fills, for a fading parent group and for a missing
 * sprite, and counts how often a Text rasterises. The fixture lays out one image, a test changes
 * its fields, and Collect runs CollectDraw straight into a local list, so what is compared is the
 * geometry and not a rendered frame. Bounds then turns an item's corners into a rectangle. The
 * Text test builds its own world, since it needs another canvas scale and real frames.
 */
#include "platform/widgets/image.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/text.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

class ImageDrawTest : public ::testing::Test {
protected:
    // A 200 x 100 image at canvas (100, 200): screen x 100..300, y (top-left origin) 980..1080.
    void SetUp() override {
        auto* canvas = tw.MakeCanvas("Canvas");
        image = tw.Add<Image>(canvas, "Bar", {100, 200}, {200, 100});
        // Two texels per canvas unit, so texels and pixels cannot be mixed up unnoticed: a quarter
        // of the width is 50 px on screen but 100 texels.
        image->sprite = Sprite::FromTexture(std::make_shared<Texture>(400, 200));
    }
    std::vector<DrawItem> Collect(Component* c) {
        DrawList list;
        // The size must match the default size of WidgetWorld, as the expected y values count down
        // from its top edge: 1280 - 200 - 100 = 980.
        DrawContext ctx{list, nullptr, tw.renderer(), 720, 1280};
        c->AsDrawable()->CollectDraw(ctx);
        return list.items();
    }
    static Rect Bounds(const DrawItem& it) {
        // The box starts inside out, so the first corner replaces all four limits.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 p : it.corners) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    widgettest::WidgetWorld tw;
    Image* image = nullptr;
};

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect screen;  // expected quad bounds, top-left origin
    Rect src;     // expected texels
};

class ImageFillTest : public ImageDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillAmountCropsTheQuadAndItsTexels) {
    const FillCase& c = GetParam();
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    auto items = Collect(image);
    ASSERT_EQ(items.size(), 1u);
    Rect b = Bounds(items[0]);
    EXPECT_NEAR(b.x, c.screen.x, 1e-3);
    EXPECT_NEAR(b.y, c.screen.y, 1e-3);
    EXPECT_NEAR(b.w, c.screen.w, 1e-3);
    EXPECT_NEAR(b.h, c.screen.h, 1e-3);
    EXPECT_NEAR(items[0].src.x, c.src.x, 1e-3);
    EXPECT_NEAR(items[0].src.y, c.src.y, 1e-3);
    EXPECT_NEAR(items[0].src.w, c.src.w, 1e-3);
    EXPECT_NEAR(items[0].src.h, c.src.h, 1e-3);
}

// Origin 0 fills from the left or the bottom, origin 1 from the right. FromRight keeps the last
// quarter: x from 300 - 50 = 250, texels from 400 - 100 = 300. Texel rows count from the top like
// the screen, so BottomHalf keeps rows 100 to 200. The radial sweep begins with the top-right
// quadrant.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(FillCase{"Full", FillMethod::Horizontal, 0, 1, {100, 980, 200, 100}, {0, 0, 400, 200}},
                      FillCase{"LeftQuarter", FillMethod::Horizontal, 0, 0.25f, {100, 980, 50, 100}, {0, 0, 100, 200}},
                      FillCase{"FromRight", FillMethod::Horizontal, 1, 0.25f, {250, 980, 50, 100}, {300, 0, 100, 200}},
                      FillCase{"BottomHalf", FillMethod::Vertical, 0, 0.5f, {100, 1030, 200, 50}, {0, 100, 400, 100}},
                      FillCase{
                          "RadialQuarter", FillMethod::Radial360, 0, 0.25f, {200, 980, 100, 50}, {200, 0, 200, 100}}),
    [](const auto& info_) { return std::string(info_.param.name); });

TEST_F(ImageDrawTest, EmptyFillDrawsNothingAndPartialRadialStaysInsideItsSweep) {
    image->fillAmount = 0;
    EXPECT_TRUE(Collect(image).empty());

    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = 0.625f;  // top-right, bottom-right, then half of the bottom-left quadrant
    auto items = Collect(image);
    // One item for each quadrant reached is the least; the half-filled one may be cut into more.
    ASSERT_GE(items.size(), 3u);
    for (const auto& it : items) {
        Rect b = Bounds(it);
        // The quadrant spans x 100..200 and y 980..1030. The small margin keeps out quads that
        // begin exactly on its edges.
        bool inTopLeftQuadrant = b.x < 200 - 1e-3 && b.y < 1030 - 1e-3;
        EXPECT_FALSE(inTopLeftQuadrant);  // the sweep has not got there yet
    }
}

TEST_F(ImageDrawTest, CanvasGroupFadesAndSolidRectangleWithoutSprite) {
    image->sprite = nullptr;
    image->color = Color(1, 0, 0, 0.8f);
    // The group sits on the image's parent, so its alpha has to reach down and multiply the
    // image's own: 0.8 x 0.5 = 0.4.
    image->gameObject().parent()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto items = Collect(image);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].texture, nullptr);
    EXPECT_FLOAT_EQ(items[0].color.r, 1);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
}

// PreferredSize answers in canvas units, so the 72 px raster reads as 48. Several frames pass
// after each change, which shows that the raster is kept between frames and not merely made once
// per call.
TEST(TextTest, RasterisesAtCanvasScaleOnceUntilTheTextChanges) {
    widgettest::WidgetWorld tw(1080, 2160);  // canvas scale 1.5
    auto* canvas = tw.MakeCanvas("Canvas");
    auto* label = tw.Add<Text>(canvas, "Score", {100, 100}, {400, 80});
    label->text = "Score";
    label->fontSize = 40;
    tw.Step(5);
    EXPECT_EQ(label->rasterCount(), 1);
    // The headless renderer makes 40 x 1.5 = 60 px text 72 px tall (line height 1.2).
    EXPECT_NEAR(label->PreferredSize().y, 72 / 1.5f, 1e-3);

    label->color = Color(1, 0.8f, 0.2f, 1);  // a tint: no new raster
    tw.Step(2);
    EXPECT_EQ(label->rasterCount(), 1);
    label->text = "1200";
    tw.Step(2);
    EXPECT_EQ(label->rasterCount(), 2);
    EXPECT_FALSE(label->raycastTarget);
}

}  // namespace
}  // namespace engine
