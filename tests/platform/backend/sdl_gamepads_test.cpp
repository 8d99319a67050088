// Pads through SDL's game-controller interface, with SDL's virtual joystick standing in for one.
#include <gtest/gtest.h>

#include "platform/sys/log.hpp"
#include "support/virtual_pad.hpp"

namespace engine {
namespace {

using testsupport::TestWorld;
using testsupport::VirtualPadSession;

// Reads the held state, which lasts as long as the button is down, whereas GetPadButtonDown
// reports the frame of the press.
bool Held(TestWorld& tw, PadButton b) { return tw.world().input().padHeld[static_cast<int>(b)]; }

TEST(SdlGamepads, APadPluggedInIsHeardAndOnePulledOutLetsGo) {
    TestWorld tw;
    VirtualPadSession session(tw);
    ASSERT_TRUE(session.pads().ok());
    std::string error;
    // ASSERT and not EXPECT, because the pad used further down exists only if plugging in worked.
    ASSERT_TRUE(session.Plug(&error)) << error;
    EXPECT_EQ(session.pads().count(), 1);
    EXPECT_EQ(Input::padCount(), 1);
    EXPECT_TRUE(Log::Contains("Gamepad ---> connected: "));

    session.pad()->SetButton(PadButton::A, true);
    // The virtual button is set at once, but the game sees it when the next Step reads the pads.
    tw.Step();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_EQ(Input::lastDevice(), InputDevice::Gamepad);
    tw.Step();
    EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A)) << "an edge lasts one frame";
    EXPECT_TRUE(Held(tw, PadButton::A));

    // Pulled out with A still down: A is let go, nothing is left pressed.
    session.Unplug();
    EXPECT_FALSE(Held(tw, PadButton::A));
    EXPECT_EQ(session.pads().count(), 0);
    EXPECT_EQ(Input::padCount(), 0);
    EXPECT_TRUE(Log::Contains("Gamepad ---> disconnected: "));

    // And plugged in again while the game runs.
    ASSERT_TRUE(session.Plug(&error)) << error;
    // A press after replugging shows that the session's pad is usable again and that the count
    // goes back to 1, not 2.
    session.Press(PadButton::DpadLeft);
    EXPECT_EQ(session.pads().count(), 1);
}

TEST(SdlGamepads, TheStickPressesDirectionsWithSomeSlackBeforeLettingGo) {
    TestWorld tw;
    VirtualPadSession session(tw);
    std::string error;
    ASSERT_TRUE(session.Plug(&error)) << error;
    struct Step {
        // Positive x is right and positive y is up, as the rows with 0.6 and 0.8 show.
        float x, y;
        bool right, left, up, down;
    };
    // The rows are played in order on one pad and each builds on the one before: 0.4 counts as
    // held because 0.6 came first, and 0.3 then lets go. Reordering them changes what is tested.
    // The diagonal row presses two directions together.
    const Step steps[] = {
        {0.3f, 0, false, false, false, false},  // inside the dead zone
        {0.6f, 0, true, false, false, false},   // past the press threshold
        {0.4f, 0, true, false, false, false},   // back a little: still held
        {0.3f, 0, false, false, false, false},  // below the release threshold
        {0, 0.8f, false, false, true, false},   // up is up
        {-0.7f, -0.7f, false, true, false, true}, {0, 0, false, false, false, false},
    };
    for (const Step& s : steps) {
        session.pad()->SetLeftStick(s.x, s.y);
        tw.Step();
        // The position goes into each message, since all rows share the same four checks.
        const std::string at = "stick at " + std::to_string(s.x) + ", " + std::to_string(s.y);
        EXPECT_EQ(Held(tw, PadButton::StickRight), s.right) << at;
        EXPECT_EQ(Held(tw, PadButton::StickLeft), s.left) << at;
        EXPECT_EQ(Held(tw, PadButton::StickUp), s.up) << at;
        EXPECT_EQ(Held(tw, PadButton::StickDown), s.down) << at;
    }
}

TEST(SdlGamepads, WhatTwoPadsHoldIsLetGoOnlyWhenBothLetGo) {
    TestWorld tw;
    VirtualPadSession session(tw);
    std::string error;
    ASSERT_TRUE(session.Plug(&error)) << error;
    // The second pad is attached directly, not through the session, and is owned by this test. The
    // Step after it lets the game notice the pad before the count is checked.
    auto second = SdlVirtualPad::Attach(&error);
    ASSERT_TRUE(second) << error;
    tw.Step();
    ASSERT_EQ(session.pads().count(), 2);
    session.pad()->SetButton(PadButton::B, true);
    second->SetButton(PadButton::B, true);
    tw.Step();
    // One pad lets go while the other still holds B, so the shared state has to stay down.
    // Clearing it on any release would fail here.
    session.pad()->SetButton(PadButton::B, false);
    tw.Step();
    EXPECT_TRUE(Held(tw, PadButton::B));
    second->SetButton(PadButton::B, false);
    tw.Step();
    EXPECT_FALSE(Held(tw, PadButton::B));
}

}  // namespace
}  // namespace engine
