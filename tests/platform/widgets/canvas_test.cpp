/*
 * Checks the arithmetic from canvas units to screen pixels and from a parent's rectangle to its
 * child's. A canvas picks one scale for its screen and derives its own size from it. Rectangles
 * are laid out in canvas units with y growing upwards, and ScreenRect applies the scale.
 */
#include "platform/widgets/canvas.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/image.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

struct ScreenCase {
    int w, h;
    float scale;
    Vec2 canvasSize;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaleTest, FitsTheReferenceLayoutToThePortraitScreen) {
    const ScreenCase& c = GetParam();
    widgettest::WidgetWorld tw(c.w, c.h);
    auto* canvas = tw.MakeCanvas("Canvas")->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(canvas->size().x, c.canvasSize.x);
    EXPECT_FLOAT_EQ(canvas->size().y, c.canvasSize.y);

    // A 100 x 50 bar pinned 20 units below the top edge, centred: where a HUD bar goes.
    auto* go = tw.world().CreateObject("Bar", &canvas->gameObject());
    auto* rt = go->AddComponent<RectTransform>();
    // Anchor and pivot are both the top centre, so the offset of -20 is the gap below the edge. On
    // 1080 x 2160 it becomes 30 pixels and the bar's top lies at 2130.
    rt->Place({0.5f, 1}, {0, -20}, {100, 50}, {0.5f, 1});
    Rect s = rt->ScreenRect();
    EXPECT_NEAR(s.w, 100 * c.scale, 1e-3);
    EXPECT_NEAR(s.h, 50 * c.scale, 1e-3);
    EXPECT_NEAR(s.x + s.w / 2, static_cast<float>(c.w) / 2.0f, 1e-3);
    EXPECT_NEAR(s.y + s.h, static_cast<float>(c.h) - 20 * c.scale, 1e-3);
}

// The scale is the smaller of width / 720 and height / 1280, so the reference layout fits in full:
// 1536 x 2048 gives 2.13 and 1.6, and 1536 / 1.6 leaves a canvas 960 wide.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScreenCase{720, 1280, 1.0f, {720, 1280}},
                                           ScreenCase{1080, 2160, 1.5f, {720, 1440}},
                                           ScreenCase{1536, 2048, 1.6f, {960, 1280}}));

TEST(RectTransformTest, StretchesWithInsetsAndScalesAroundItsPivot) {
    widgettest::WidgetWorld tw;
    auto* canvas = tw.MakeCanvas("Canvas");
    auto* panel = tw.world().CreateObject("Panel", canvas);
    auto* rt = panel->AddComponent<RectTransform>();
    // The insets are left, bottom, right and top: 10 + 30 comes off the width and 20 + 40 off the
    // height.
    rt->Stretch(10, 20, 30, 40);
    Rect r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 20);
    EXPECT_FLOAT_EQ(r.w, 720 - 40);
    EXPECT_FLOAT_EQ(r.h, 1280 - 60);

    // A dialog popping in at half scale keeps its centre.
    auto* dialog = tw.world().CreateObject("Dialog", canvas);
    auto* drt = dialog->AddComponent<RectTransform>();
    drt->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    dialog->transform().localScale = {0.5f, 0.5f, 1};
    Rect d = drt->CanvasRect();
    EXPECT_FLOAT_EQ(d.w, 300);
    EXPECT_FLOAT_EQ(d.h, 200);
    EXPECT_FLOAT_EQ(d.x + d.w / 2, 360);
    EXPECT_FLOAT_EQ(d.y + d.h / 2, 640);

    // Children follow their parent's scale.
    auto* child = tw.world().CreateObject("Child", dialog);
    auto* crt = child->AddComponent<RectTransform>();
    // The child fills the dialog's 600 units and takes on its half scale, giving 300.
    crt->Stretch();
    EXPECT_FLOAT_EQ(crt->CanvasRect().w, 300);
}

}  // namespace
}  // namespace engine
