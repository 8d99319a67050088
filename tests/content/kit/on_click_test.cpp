/*
 * Binds clicks on a real button to member functions of a counting view, presses the button
 * directly and reads the counters. One case destroys the view between two presses, the other binds
 * twice and expects only the later handler to run.
 */
#include "content/kit/on_click.hpp"

#include <gtest/gtest.h>

#include "content/kit/buttons.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/test_world.hpp"

namespace {

class CountingView : public engine::Component {
public:
    int opened = 0;
    int closed = 0;
    void Open() { ++opened; }
    void Close() { ++closed; }
};

struct Screen {
    engine::GameObject* canvas = nullptr;
    CountingView* view = nullptr;
    engine::Button* button = nullptr;
};

Screen MakeScreen(engine::World& w) {
    Screen s;
    s.canvas = w.CreateObject("Canvas");
    s.canvas->AddComponent<engine::Canvas>();
    // The view sits on an object of its own beside the button, so destroying that object takes the
    // view and leaves a button that can still be pressed.
    engine::GameObject* holder = w.CreateObject("View", s.canvas);
    s.view = holder->AddComponent<CountingView>();
    s.button = marblix::AddPillButton(s.canvas, "Btn", "OK", marblix::PillColor::Green, {360, 640});
    return s;
}

}  // namespace

TEST(KitOnClick, AClickReachesTheViewAndNothingOnceTheViewIsGone) {
    testsupport::TestWorld tw;
    Screen s = MakeScreen(tw.world());
    marblix::OnClick(s.button, s.view, &CountingView::Open);
    s.button->Press();
    EXPECT_EQ(s.view->opened, 1);

    tw.world().Destroy(&s.view->gameObject());
    // The step lets the world finish the removal before the second press.
    tw.Step();
    s.button->Press();  // the view is gone: nothing to call, nothing to crash
    SUCCEED();
}

TEST(KitOnClick, OnlyOnClickReplacesWhatTheButtonDidSoFar) {
    testsupport::TestWorld tw;
    Screen s = MakeScreen(tw.world());
    marblix::OnClick(s.button, s.view, &CountingView::Open);
    marblix::OnlyOnClick(s.button, s.view, &CountingView::Close);
    s.button->Press();
    // Zero shows that the first handler was dropped, not merely joined by the second.
    EXPECT_EQ(s.view->opened, 0);
    EXPECT_EQ(s.view->closed, 1);
    // No button (a frame without a close button): nothing happens.
    marblix::OnlyOnClick(static_cast<engine::Button*>(nullptr), s.view, &CountingView::Close);
}
