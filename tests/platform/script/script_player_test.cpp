// Playing a script into the engine's input: design pixels to the screen, and which frame sees what.
#include "platform/script/script_player.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ScriptPlayer, DesignPixelsLandOnTheSameSpotAtEverySize) {
    struct Case {
        int w, h;
        Vec2 design, screen;
    } cases[] = {
        {720, 1280, {0, 0}, {0, 1280}},  // top-left corner; the screen's origin is bottom-left
        {720, 1280, {720, 1280}, {720, 0}},
        {1440, 2560, {100, 200}, {200, 2160}},  // same aspect, twice the pixels
        {1080, 2400, {360, 640}, {540, 1200}},  // taller: the width fits, the centre stays the centre
        {1080, 2400, {0, 640}, {0, 1200}},
        {1600, 1280, {0, 0}, {440, 1280}},  // wider: the height fits, the frame is centred
    };
    for (const auto& c : cases) {
        Vec2 s = ScriptPlayer::DesignToScreen(c.design, c.w, c.h);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.w << "x" << c.h;
    }
}

// What the input of each frame held, in a word per event.
std::vector<std::string> FramesOf(const std::string& text, int frames) {
    ScriptError err;
    auto script = ParseInputScript(text, &err);
    EXPECT_TRUE(script) << err.message;
    ScriptPlayer player(std::move(*script));
    InputState in;
    std::vector<std::string> seen;
    for (int f = 0; f < frames && !player.finished(); ++f) {
        in.BeginFrame();
        player.BeginFrame(in, 720, 1280, ScriptPlayer::kFrameSeconds);
        std::string s;
        if (in.buttonDown) s += "down";
        if (in.buttonUp) s += "up";
        if (in.button && !in.buttonDown) s += "held";
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (in.keyDown[k]) s += "key" + std::to_string(k);
        if (player.TakeShot()) s += "shot";
        if (player.quitRequested()) s += "quit";
        seen.push_back(s.empty() ? "-" : s);
    }
    return seen;
}

TEST(ScriptPlayer, EachCommandSpendsItsFrames) {
    using V = std::vector<std::string>;
    // A wait of 0.05 s is three frames of 1/60 s; a tap presses in one frame and releases in the next.
    EXPECT_EQ(FramesOf("wait 0.05\nwait 0\ntap 1 1", 20), (V{"-", "-", "-", "down", "up"}));
    const std::string esc = "key" + std::to_string(static_cast<int>(Key::Escape));
    EXPECT_EQ(FramesOf("key Escape\nkey F5\nshot a.png\nquit", 20), (V{esc, "-", "-", "-", "shot", "quit"}));
    // A drag of 0.05 s: down, two moves held, up at the end point.
    EXPECT_EQ(FramesOf("drag 0 0 100 0 0.05", 20), (V{"down", "held", "held", "up"}));
}

TEST(ScriptPlayer, ADragMovesEvenlyAndEndsWhereItSays) {
    ScriptError err;
    ScriptPlayer player(*ParseInputScript("drag 0 640 720 640 0.1", &err));
    InputState in;
    std::vector<float> xs;
    while (!player.finished()) {
        in.BeginFrame();
        player.BeginFrame(in, 720, 1280, ScriptPlayer::kFrameSeconds);
        xs.push_back(in.mousePosition.x);
        EXPECT_FLOAT_EQ(in.mousePosition.y, 640);
    }
    ASSERT_EQ(xs.size(), 7u);  // the press, five moves, the release
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 120.0 * static_cast<double>(i), 1e-2) << i;
    EXPECT_TRUE(in.buttonUp);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ScriptPlayer, PadCommandsPressButtonsAndHoldTheStick) {
    auto script = ParseInputScript("pad a\npad LeftShoulder\nstick 0.8 -0.2 0.05\nwait 0", nullptr);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->UsesPad());
    ScriptPlayer player(std::move(*script));
    InputState in;
    std::vector<std::string> frames;
    for (int f = 0; f < 10 && !player.finished(); ++f) {
        in.BeginFrame();
        player.BeginFrame(in, 720, 1280, ScriptPlayer::kFrameSeconds);
        std::string seen;
        if (in.padDown[static_cast<int>(PadButton::A)]) seen += "A";
        if (in.padDown[static_cast<int>(PadButton::LeftShoulder)]) seen += "LB";
        if (in.padHeld[static_cast<int>(PadButton::StickRight)]) seen += "right";
        if (in.padHeld[static_cast<int>(PadButton::StickDown)]) seen += "down";
        frames.push_back(seen.empty() ? "-" : seen);
    }
    // A press and its release, a frame each; the stick held for 0.05 s (three frames), let go; the
    // closing wait takes no clock but is read in a frame of its own.
    EXPECT_EQ(frames, (std::vector<std::string>{"A", "-", "LB", "-", "right", "right", "right", "-", "-"}));

    // Bound to a pad, the commands move it instead.
    std::vector<std::string> calls;
    ScriptPlayer bound(*ParseInputScript("pad Y\nstick 0 1 0", nullptr));
    bound.padButton = [&](PadButton b, bool down) {
        calls.push_back(std::to_string(static_cast<int>(b)) + (down ? " down" : " up"));
    };
    bound.padStick = [&](float x, float y) { calls.push_back("stick " + std::to_string(x) + "," + std::to_string(y)); };
    for (int f = 0; f < 6 && !bound.finished(); ++f) {
        in.BeginFrame();
        bound.BeginFrame(in, 720, 1280, ScriptPlayer::kFrameSeconds);
    }
    const std::string y = std::to_string(static_cast<int>(PadButton::Y));
    EXPECT_EQ(calls,
              (std::vector<std::string>{y + " down", y + " up", "stick 0.000000,1.000000", "stick 0.000000,0.000000"}));
    EXPECT_FALSE(in.padHeld[static_cast<int>(PadButton::Y)]) << "nothing went straight into the input";
}

}  // namespace
}  // namespace engine
