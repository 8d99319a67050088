/*
 * Sends presses, moves and releases through a widget world and checks which widget gets them and
 * whether the board behind still sees them. The topmost target under the pointer takes the press,
 * and a click follows if the release is on the same target and no drag took over. Buttons report
 * to counters owned by the test, while a probe counts what is left for world input. The widgets
 * are set up and the world stepped once before pointer input begins.
 */
#include "platform/widgets/event_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/drag_handler.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_mask.hpp"
#include "widget_fixture.hpp"

namespace engine {
namespace {

// Counts the presses the board (world input) would see.
class WorldInputProbe : public Component {
public:
    int downs = 0, ups = 0;
    void Update() override {
        if (Input::GetMouseButtonDown()) ++downs;
        if (Input::GetMouseButtonUp()) ++ups;
    }
};

// Accepts both drags and clicks, so a drag that also ended as a click would show up in the click
// count.
class DragRecorder : public Component, public DragHandler {
public:
    int begins = 0, ends = 0, clicks = 0;
    std::vector<Vec2> deltas;
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(PointerEvent&) override { ++begins; }
    void OnDrag(PointerEvent& e) override { deltas.push_back(e.delta); }
    void OnEndDrag(PointerEvent&) override { ++ends; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

class EventSystemTest : public ::testing::Test {
protected:
    // A button with an image at canvas position `pos` (bottom-left corner), size `size`.
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        auto* img = tw.Add<Image>(parent, name, pos, size);
        auto* b = img->gameObject().AddComponent<Button>();
        // The listener keeps the raw pointer, so the counter must still exist whenever the button
        // is clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    WorldInputProbe* MakeProbe() { return tw.world().CreateObject("Board")->AddComponent<WorldInputProbe>(); }

    widgettest::WidgetWorld tw;
};

// The ways to make B let the tap through to A although B is drawn last; None leaves B an ordinary
// target.
enum class Lower { None, NoRaycastGroup, MaskedOut, Inactive, TargetOff };

struct TopMostCase {
    const char* name;
    int orderA, orderB;  // canvas orders; A is built first
    Lower upper;         // what is done to B
    const char* winner;
};

class TopMostTest : public EventSystemTest, public ::testing::WithParamInterface<TopMostCase> {};

TEST_P(TopMostTest, TheTargetDrawnLastTakesTheTap) {
    const TopMostCase& c = GetParam();
    int clicksA = 0, clicksB = 0;
    auto* canvasA = tw.MakeCanvas("A", c.orderA);
    // Equal orders mean one shared canvas, where B is the later sibling. Otherwise the canvas
    // order decides, not which canvas was built first.
    auto* canvasB = c.orderA == c.orderB ? canvasA : tw.MakeCanvas("B", c.orderB);
    MakeButton(canvasA, "ButtonA", {300, 600}, {200, 100}, &clicksA);
    GameObject* holder = canvasB;
    // Either kind of group has its bottom-left corner at the canvas corner, so B keeps its place
    // and only the group's effect differs.
    if (c.upper == Lower::NoRaycastGroup || c.upper == Lower::MaskedOut) {
        auto* mid = tw.world().CreateObject("Group", canvasB);
        auto* rt = mid->AddComponent<RectTransform>();
        if (c.upper == Lower::MaskedOut) {
            rt->Place({0, 0}, {0, 0}, {300, 300}, {0, 0});  // ends left of the tap
            mid->AddComponent<RectMask>();
        } else {
            rt->Stretch();
            mid->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        }
        holder = mid;
    }
    // B spans x 250 to 550 and y 550 to 750 and so covers A completely; the tap at (400, 650) lies
    // inside both.
    Button* b = MakeButton(holder, "ButtonB", {250, 550}, {300, 200}, &clicksB);
    if (c.upper == Lower::Inactive) b->gameObject().SetActive(false);
    if (c.upper == Lower::TargetOff) b->gameObject().GetComponent<Image>()->raycastTarget = false;
    tw.Step();

    tw.TapScreen({400, 650});
    EXPECT_EQ(std::string(clicksA ? "A" : clicksB ? "B" : "none"), c.winner);
    // The check above names A even if both were clicked; the sum catches a tap delivered twice.
    EXPECT_EQ(clicksA + clicksB, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopMostTest,
                         ::testing::Values(TopMostCase{"LaterSibling", 0, 0, Lower::None, "B"},
                                           TopMostCase{"HigherCanvasBuiltEarlier", 10, 0, Lower::None, "A"},
                                           TopMostCase{"HigherCanvasBuiltLater", 0, 5, Lower::None, "B"},
                                           TopMostCase{"GroupLetsThrough", 0, 0, Lower::NoRaycastGroup, "A"},
                                           TopMostCase{"MaskedOutside", 0, 0, Lower::MaskedOut, "A"},
                                           TopMostCase{"Inactive", 0, 0, Lower::Inactive, "A"},
                                           TopMostCase{"NotATarget", 0, 0, Lower::TargetOff, "A"}),
                         [](const auto& info_) { return std::string(info_.param.name); });

TEST_F(EventSystemTest, BackdropKeepsTapsFromButtonsAndTheBoardBelow) {
    int clicks = 0, outside = 0;
    auto* probe = MakeProbe();
    auto* hud = tw.MakeCanvas("HUD", 0);
    MakeButton(hud, "Settings", {300, 600}, {200, 100}, &clicks);
    auto* dialogs = tw.MakeCanvas("Dialogs", 10);
    auto* dialog = tw.world().CreateObject("Dialog", dialogs);
    dialog->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 300});
    dialog->transform().localScale = {0.2f, 0.2f, 1};  // still popping in
    // The backdrop hangs under a dialog that is now only 80 by 60 units, yet it has to catch taps
    // across the screen.
    auto* veil = tw.world().CreateObject("Backdrop", dialog);
    veil->AddComponent<Backdrop>()->onClick.AddListener([&] { ++outside; });
    tw.Step();

    tw.TapScreen({400, 650});  // over the button
    tw.TapScreen({20, 20});    // over the board, far outside the dialog
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe->downs, 0);
    EXPECT_EQ(probe->ups, 0);
    EXPECT_EQ(outside, 2);

    // The backdrop goes with its parent, so the same two taps now reach the button and the board.
    tw.world().Destroy(dialog);
    tw.Step();
    tw.TapScreen({400, 650});
    tw.TapScreen({20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->downs, 1);  // only the tap beside the button reached the board
    EXPECT_EQ(probe->ups, 1);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    int a = 0, b = 0;
    auto* canvas = tw.MakeCanvas("Canvas");
    MakeButton(canvas, "A", {100, 100}, {200, 100}, &a);
    MakeButton(canvas, "B", {400, 100}, {200, 100}, &b);
    tw.Step();

    tw.PressAt({150, 150});
    // A spans x 100 to 300 and B x 400 to 600, so press and release hit different buttons and
    // neither may click.
    tw.ReleaseAt({450, 150});
    EXPECT_EQ(a + b, 0);

    tw.PressAt({150, 150});
    tw.ReleaseAt({50, 50});  // released off every button
    EXPECT_EQ(a + b, 0);

    // Wandering off and back without a drag handler still clicks.
    tw.Drag({150, 150}, {250, 180}, 3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, DisabledButtonSwallowsTheTapWithoutClicking) {
    int clicks = 0, sounds = 0;
    auto* probe = MakeProbe();
    auto* canvas = tw.MakeCanvas("Canvas");
    Button* b = MakeButton(canvas, "A", {100, 100}, {200, 100}, &clicks);
    Button::clickSound = [&] { ++sounds; };
    // A disabled button still takes the press, so the tap does not fall through to the board.
    b->interactable = false;
    tw.Step();
    tw.TapScreen({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe->downs, 0);
    b->interactable = true;
    tw.TapScreen({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    // The hook is static and its lambda refers to a local counter, so it is cleared here; a click
    // in a later test would otherwise use a variable that no longer exists.
    Button::clickSound = nullptr;
}

TEST_F(EventSystemTest, DragGoesToTheNearestDragHandlerAndCancelsTheClick) {
    int clicks = 0;
    auto* probe = MakeProbe();
    auto* canvas = tw.MakeCanvas("Canvas");
    auto* panel = tw.Add<Image>(canvas, "Panel", {50, 50}, {600, 600});
    // The recorder sits on the button's parent, so a drag that begins on the button has to be
    // handed up the hierarchy.
    auto* recorder = panel->gameObject().AddComponent<DragRecorder>();
    Button* button = MakeButton(&panel->gameObject(), "Row", {100, 100}, {300, 100}, &clicks);
    tw.Step();

    auto moveTo = [&](Vec2 p) {
        tw.world().input().PointerMoved(p);
        tw.Step();
    };
    tw.PressAt({250, 200});
    EXPECT_TRUE(button->isPressed());
    moveTo({250, 205});  // under the threshold: no drag yet
    EXPECT_EQ(recorder->begins, 0);
    // These moves end at y 505 and the release goes back to 500. The deltas must therefore include
    // the 5 units held back below the threshold and the final -5, giving 500 - 200 = 300.
    for (int i = 1; i <= 5; ++i) moveTo({250, 205 + 60.0f * static_cast<float>(i)});
    // Read while the pointer is still down, because the drag itself must clear the pressed state,
    // not the release.
    bool pressedDuringDrag = button->isPressed();
    tw.ReleaseAt({250, 500});

    EXPECT_EQ(recorder->begins, 1);
    EXPECT_EQ(recorder->ends, 1);
    ASSERT_FALSE(recorder->deltas.empty());
    Vec2 sum;
    for (Vec2 d : recorder->deltas) sum += d;
    EXPECT_NEAR(sum.x, 0, 1e-3);
    EXPECT_NEAR(sum.y, 300, 1e-3);  // every step adds up to the whole movement from the press
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(recorder->clicks, 0);
    EXPECT_FALSE(pressedDuringDrag);
    EXPECT_EQ(probe->downs, 0);
    EXPECT_EQ(probe->ups, 0);
}

}  // namespace
}  // namespace engine
