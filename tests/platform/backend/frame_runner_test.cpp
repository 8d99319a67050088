// What a host tells the frame runner between frames reaches the game as the next frames' input: the
// game stopped being seen (one frame), the system's back gesture (the back key pressed, then let go).
#include "platform/backend/frame_loop.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/core/input.hpp"
#include "platform/render/render_system.hpp"
#include "support/lifecycle_probe.hpp"
#include "support/test_world.hpp"

namespace {

struct Seen {
    bool leftForeground, escapeDown, escapeHeld, escapeUp;
    bool operator==(const Seen&) const = default;
};

class FrameRunnerHost : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend->Init({}, &error)) << error;
        auto* probe = tw.world().CreateObject("probe")->AddComponent<testsupport::LifecycleProbe>(log);
        probe->onUpdate = [this] {
            const bool held = engine::Input::GetKey(engine::Key::Escape);
            frames.push_back({engine::Input::LeftForeground(), engine::Input::GetKeyDown(engine::Key::Escape), held,
                              heldBefore && !held});
            heldBefore = held;
        };
    }
    testsupport::TestWorld tw;
    std::unique_ptr<engine::Backend> backend = engine::MakeHeadlessBackend();
    engine::RenderSystem render;
    testsupport::CallLog log;
    std::vector<Seen> frames;
    bool heldBefore = false;
};

TEST_F(FrameRunnerHost, ReportsLeavingTheForegroundForOneFrameAndTheBackGestureAsAKeyPress) {
    engine::FrameRunner runner(tw.world(), *backend, render, {}, nullptr);
    ASSERT_TRUE(runner.Tick());
    runner.LeftForeground();
    ASSERT_TRUE(runner.Tick());
    ASSERT_TRUE(runner.Tick());
    runner.PressBack();
    ASSERT_TRUE(runner.Tick());
    EXPECT_EQ(runner.idleSeconds(), 0) << "the key's release needs the next frame at once";
    ASSERT_TRUE(runner.Tick());
    ASSERT_TRUE(runner.Tick());
    const std::vector<Seen> expected{
        {false, false, false, false},  // nothing yet
        {true, false, false, false},   // the page was hidden
        {false, false, false, false},  // once only
        {false, true, true, false},    // back: pressed
        {false, false, false, true},   // and let go
        {false, false, false, false},
    };
    EXPECT_EQ(frames, expected);
}

}  // namespace
