#include "platform/widgets/scroll_view.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

// A 400 x 300 list window at (100, 100) over 1000 units of content: 700 units can scroll.
class ScrollViewTest : public ::testing::Test {
protected:
    // settle: one frame passes, so the list has been looked at before the test moves it.
    void Build(ScrollView::MovementType movement, bool settle = true) {
        auto* canvas = tw.MakeCanvas("Canvas");
        auto* view = tw.Add<Image>(canvas, "List", {100, 100}, {400, 300});
        scroll = view->gameObject().AddComponent<ScrollView>();
        scroll->movementType = movement;
        auto* contentGo = tw.world().CreateObject("Content", &view->gameObject());
        content = contentGo->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll->content = content;
        auto* row = tw.Add<Image>(contentGo, "Row", {0, 900}, {400, 100});
        row->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++rowClicks; });
        scroll->onValueChanged.AddListener([this](Vec2 p) { seen.push_back(p.y); });
        if (settle) tw.Step();
    }
    // Drags from inside the list; returns where the content was just before the finger lifted.
    float DragBy(float dy) {
        tw.PressAt({300, 350});
        for (int i = 1; i <= 6; ++i) {
            tw.world().input().PointerMoved({300, 350 + dy * static_cast<float>(i) / 6});
            tw.Step();
        }
        float held = content->anchoredPosition.y;
        tw.ReleaseAt({300, 350 + dy});
        return held;
    }

    widgettest::WidgetWorld tw;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> seen;
    int rowClicks = 0;
};

TEST_F(ScrollViewTest, NormalizedPositionIsClampedAndReported) {
    Build(ScrollView::MovementType::Elastic);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // starts at the top

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700);
    scroll->SetVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 350);

    std::vector<float> want{0, 1, 0.5f};
    EXPECT_EQ(seen, want);
    tw.Step(3);
    EXPECT_EQ(seen.size(), 3u);  // resting: nothing more to tell
}

// A list just made (or just shown) and moved by code before its first frame still tells of the move.
TEST_F(ScrollViewTest, AMoveBeforeTheFirstFrameIsReported) {
    Build(ScrollView::MovementType::Elastic, false);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(seen, std::vector<float>{0});
}

TEST_F(ScrollViewTest, TheWheelOverTheListScrollsItAndStopsAtTheEnds) {
    Build(ScrollView::MovementType::Elastic);
    tw.TurnWheel({300, 250}, {0, -2});  // two notches towards the player: further down the list
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * ScrollView::kWheelStep);
    EXPECT_FALSE(seen.empty());
    tw.TurnWheel({300, 250}, {0, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, ScrollView::kWheelStep);
    tw.TurnWheel({300, 250}, {0, -100});  // far past the end: held at it
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700);
    tw.TurnWheel({300, 250}, {0, 100});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    tw.TurnWheel({50, 50}, {0, -2});  // beside the list: not its wheel
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    tw.Step(3);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollViewTest, DragOnARowScrollsInsteadOfClickingAndCoastsToRest) {
    Build(ScrollView::MovementType::Clamped);
    EXPECT_NEAR(DragBy(150), 150, 1e-3);  // finger up: the content follows upwards
    EXPECT_EQ(rowClicks, 0);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_NEAR(seen[5], 1 - 150.0f / 700, 1e-4);  // the last drag step

    tw.RunSeconds(5);
    float rest = content->anchoredPosition.y;
    EXPECT_GT(rest, 150);  // the flick carried it on
    EXPECT_LE(rest, 700);
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);

    // Past the bottom end: held there.
    DragBy(2000);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ElasticEndStretchesThenSpringsBack) {
    Build(ScrollView::MovementType::Elastic);
    float stretched = DragBy(-200);  // pull down past the top
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);  // gives way less than the finger moved
    tw.RunSeconds(1.5);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace
}  // namespace engine
