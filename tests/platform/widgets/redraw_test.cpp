// A widget needs no mark to be drawn again: whatever it shows differently is in the next frame's
// draw list, and a frame whose list is the last one's draws nothing.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "widget_fixture.hpp"

namespace {

// One way to alter a widget's look. Both widgets are handed over, so a single test body serves
// changes to either.
struct Change {
    const char* name;
    std::function<void(engine::Text&, engine::Image&)> apply;
};

class WidgetRedraw : public ::testing::TestWithParam<Change> {};

TEST_P(WidgetRedraw, AChangeIsDrawnByItselfAndAStillFrameIsNot) {
    widgettest::WidgetWorld w;
    engine::GameObject* canvas = w.MakeCanvas("Canvas");
    auto* label = w.Add<engine::Text>(canvas, "Label", {100, 100}, {300, 60});
    label->text = "120";
    auto* image = w.Add<engine::Image>(canvas, "Bar", {100, 300}, {300, 40});
    image->fillMethod = engine::FillMethod::Horizontal;
    // This frame becomes the one that later calls to Render are compared with; without it the
    // first Render would have the new widgets to draw.
    w.Step();  // a frame, drawn
    EXPECT_FALSE(w.Render()) << "nothing changed, nothing to draw";

    // Read after the widgets are built, so only the change under test could move it.
    const unsigned long long structure = w.world().changeCounter;
    GetParam().apply(*label, *image);
    EXPECT_TRUE(w.Render()) << GetParam().name;
    // The second call shows that the changed frame has become the new reference; a change that
    // kept asking for redraws would fail here.
    EXPECT_FALSE(w.Render()) << GetParam().name;
    EXPECT_EQ(w.world().changeCounter, structure) << "a look, not a structure, changed";
}

// Each row becomes a test of its own. The name ends up in the test's name, so it must be unique
// and made of letters and digits.
const Change kChanges[] = {
    {"LabelText", [](engine::Text& label, engine::Image&) { label.text = "125"; }},
    {"LabelColour", [](engine::Text& label, engine::Image&) { label.color.a = 0.5f; }},
    {"LabelPlace", [](engine::Text& label, engine::Image&) { label.rectTransform()->anchoredPosition.y += 4; }},
    {"ImageFill", [](engine::Text&, engine::Image& bar) { bar.fillAmount = 0.4f; }},
    {"ImageColour", [](engine::Text&, engine::Image& bar) { bar.color = engine::Color::Hex(0xff0000); }},
};

std::string ChangeName(const ::testing::TestParamInfo<Change>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Widgets, WidgetRedraw, ::testing::ValuesIn(kChanges), ChangeName);

}  // namespace
