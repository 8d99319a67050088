// Held keys and pad buttons repeat after a delay, at a steady pace, and stop when let go.
#include <gtest/gtest.h>

#include "platform/core/input.hpp"

namespace engine {
namespace {

// Frames of 1/60 s with the key held; the frames on which it fired.
std::vector<int> RepeatFrames(bool pad, int frames) {
    InputState in;
    std::vector<int> fired;
    for (int f = 0; f < frames; ++f) {
        in.BeginFrame();
        if (f == 0) pad ? in.PadPressed(PadButton::DpadUp) : in.KeyPressed(Key::Up);
        // The system's own key repeat sends more presses; they change nothing.
        if (f > 0 && !pad) in.KeyPressed(Key::Up);
        in.AdvanceRepeats(1.0f / 60.0f);
        if (pad ? in.padRepeat[static_cast<int>(PadButton::DpadUp)] : in.keyRepeat[static_cast<int>(Key::Up)])
            fired.push_back(f);
        const bool down = pad ? in.padDown[static_cast<int>(PadButton::DpadUp)] : in.keyDown[static_cast<int>(Key::Up)];
        EXPECT_EQ(down, f == 0) << "an edge only on the first frame";
    }
    return fired;
}

TEST(InputRepeat, KeysAndButtonsRepeatAfterTheDelayAtTheInterval) {
    for (bool pad : {false, true}) {
        const std::vector<int> fired = RepeatFrames(pad, 60);  // one second
        ASSERT_GE(fired.size(), 3u) << (pad ? "pad" : "key");
        EXPECT_EQ(fired[0], 0) << "the press itself";
        // 0.35 s delay: the first repeat on frame 21; then one every 0.09 s (5-6 frames).
        EXPECT_EQ(fired[1], 21);
        for (std::size_t i = 2; i < fired.size(); ++i) {
            EXPECT_GE(fired[i] - fired[i - 1], 5);
            EXPECT_LE(fired[i] - fired[i - 1], 6);
        }
        EXPECT_EQ(fired.size(), 9u);  // 1 + the repeats at 0.35, 0.44, ..., 0.98 s
    }
}

TEST(InputRepeat, ReleasingStopsAndAPointerPressHandsBackToThePointer) {
    InputState in;
    in.BeginFrame();
    in.KeyPressed(Key::Left);
    EXPECT_EQ(in.lastDevice, InputDevice::Keyboard);
    in.KeyReleased(Key::Left);
    for (int f = 0; f < 60; ++f) {
        in.BeginFrame();
        in.AdvanceRepeats(1.0f / 60.0f);
        EXPECT_FALSE(in.keyRepeat[static_cast<int>(Key::Left)]);
    }
    in.PadPressed(PadButton::X);
    in.ReleaseAllPadButtons();
    EXPECT_FALSE(in.padHeld[static_cast<int>(PadButton::X)]);
    in.PointerPressed({1, 1});
    EXPECT_EQ(in.lastDevice, InputDevice::Pointer);
}

}  // namespace
}  // namespace engine
