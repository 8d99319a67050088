#pragma once
// The engine on the headless backend for tests: fixed 1/60 s clock, seeded generator, a temporary
// preference store, captured log lines, an offline switch, and helpers to tap, click and drag.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/headless/null_renderer.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "support/temp_folder.hpp"

namespace engine {
class ScriptPlayer;
}

namespace testsupport {

// The screen centre of a widget (pointer pixels, origin bottom-left); none without one.
engine::Vec2 ScreenCentre(const engine::GameObject* widget);

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // The game service's address in every test world unless a test starts one: a port that refuses.
    static constexpr const char* kNoServiceUrl = "http://127.0.0.1:1/";

    explicit TestWorld(int width = 720, int height = 1280, std::uint64_t seed = 12345);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::NullRenderer& renderer() { return renderer_; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    // Frames of 1/60 s each (the time scale still applies to game time).
    void Step(int frames = 1);
    void RunSeconds(double seconds);
    // Load a registered scene and let it come into place (one frame).
    void LoadScene(const std::string& name);
    // Renders a frame into the null renderer; returns whether anything changed since the last one.
    bool Render();

    // Pointer in screen pixels (origin bottom-left). Each call spends at least one frame.
    void PressAt(engine::Vec2 screen);
    void ReleaseAt(engine::Vec2 screen);
    void TapScreen(engine::Vec2 screen);
    // The screen centre of the widget named `name` (the test fails when there is none).
    engine::Vec2 WidgetCentre(const char* name);
    void TapWorld(engine::Vec3 world);  // through the main camera
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);
    // The mouse wheel turned by `notches` (+y away from the player) with the pointer at `screen`.
    void TurnWheel(engine::Vec2 screen, engine::Vec2 notches);
    void PressKey(engine::Key key);
    // A key held down for the given seconds (auto-repeat runs), then let go.
    void HoldKey(engine::Key key, double seconds);
    // A key pressed while another is held (Shift+Tab, Ctrl+Z).
    void PressChord(engine::Key modifier, engine::Key key);
    // A gamepad button, pressed and let go.
    void PressPad(engine::PadButton button);
    // Frames with the script's input until it ends, quits or `maxFrames` pass; returns the frames run.
    int PlayScript(engine::ScriptPlayer& script, int maxFrames = 60 * 600);

    // Called at the start of every frame, after the frame's input edges are cleared: another input
    // source (a gamepad through SDL) reports its events here.
    std::function<void(engine::InputState&)> inputFeed;

    // Live objects named `name` anywhere in the loaded scenes.
    int CountObjects(const std::string& name) const;

    // Throws away the world and makes a new one on the same data folder (a restart of the game).
    void Restart();
    void SetOffline(bool offline);

private:
    void Make();
    // One frame on the input reported so far.
    void OneFrame();
    // One frame with this input event.
    void Input(const std::function<void(engine::InputState&)>& event);
    TempFolder folder_;
    engine::NullRenderer renderer_;
    engine::RenderSystem render_;
    std::unique_ptr<engine::World> world_;
    int width_, height_;
};

}  // namespace testsupport
