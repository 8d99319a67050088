#include "support/test_world.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/net/http.hpp"
#include "platform/net/texture_download.hpp"
#include "platform/sdk/games_service.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/settings.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/script/script_player.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/random.hpp"

namespace testsupport {

TestWorld::TestWorld(int width, int height, std::uint64_t seed)
    : renderer_(width, height), width_(width), height_(height) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    engine::Random::Shared().Seed(seed);
    engine::Device::SetDataFolder(folder_.path().string());
    engine::Device::SetForcedOffline(false);
    engine::PreferenceStore::OpenShared(folder_.path());
    // No test talks to a game service it did not start: the default address refuses at once.
    engine::Settings::Shared().Set("service.base_url", kNoServiceUrl);
    engine::Settings::Shared().Set("games_service.user_id", "");
    engine::Settings::Shared().Set("games_service.user_name", "");
    engine::Settings::Shared().Set("games_service.signed_in", "true");
    engine::GamesService::Reset();
    // Nor a social graph: no account on the device, and a graph address that refuses.
    engine::Settings::Shared().Set("social.user_id", "");
    engine::Settings::Shared().Set("social.user_name", "");
    engine::Settings::Shared().Set("social.graph_url", kNoServiceUrl);
    engine::SocialSdk::Reset();
    engine::Renderer::SetCurrent(&renderer_);
    engine::SvgLibrary::ClearCache();
    Make();
}

// Shared by the constructor and Restart, so it holds just what belongs to one world; a fresh world
// needs its size, event system and HTTP support again.
void TestWorld::Make() {
    world_ = std::make_unique<engine::World>();
    world_->screenWidth = width_;
    world_->screenHeight = height_;
    engine::EventSystem::Install(*world_);
    engine::Http::Install(*world_);
}

TestWorld::~TestWorld() {
    world_.reset();
    engine::Http::Shared().CancelAll();
    engine::SvgLibrary::ClearCache();
    // A picture still being decoded uses the renderer, which goes with this world.
    engine::DropTextureDecodes();
    engine::Renderer::SetCurrent(nullptr);
    engine::PreferenceStore::CloseShared();
    engine::Log::SetEcho(true);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_->input().BeginFrame();
        OneFrame();
    }
}

// Expects BeginFrame to have been called already. The feed runs before the world's step, so logic
// sees its events in this same frame.
void TestWorld::OneFrame() {
    if (inputFeed) inputFeed(world_->input());
    world_->Step(kFrame);
    render_.Prepare(*world_, renderer_);
    world_->EndFrame();
}

// Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number loses
// none: 1.6 s gives 96 frames.
void TestWorld::RunSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

void TestWorld::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step(1);
}

// OneFrame prepares a picture too, so right after a Step this compares with that frame.
bool TestWorld::Render() { return render_.Prepare(*world_, renderer_); }

void TestWorld::PressAt(engine::Vec2 screen) {
    world_->input().BeginFrame();
    world_->input().PointerPressed(screen);
    OneFrame();
}

void TestWorld::ReleaseAt(engine::Vec2 screen) {
    world_->input().BeginFrame();
    world_->input().PointerReleased(screen);
    OneFrame();
}

void TestWorld::TurnWheel(engine::Vec2 screen, engine::Vec2 notches) {
    Input([screen, notches](engine::InputState& in) {
        in.PointerMoved(screen);
        in.WheelTurned(notches);
    });
}

void TestWorld::TapScreen(engine::Vec2 screen) {
    PressAt(screen);
    ReleaseAt(screen);
}

// Without a main camera the world position is used as screen pixels unchanged.
void TestWorld::TapWorld(engine::Vec3 world) {
    auto* cam = engine::Camera::main();
    engine::Vec3 s = cam ? cam->WorldToScreenPoint(world) : world;
    TapScreen(s.xy());
}

// Takes steps + 2 frames, 8 by default. Counting from 1 puts the last move exactly on `to` before
// the release: from x = 0 to 60 in 6 steps the pointer visits 10, 20, up to 60.
void TestWorld::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    PressAt(from);
    for (int i = 1; i <= steps; ++i) {
        world_->input().BeginFrame();
        world_->input().PointerMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        OneFrame();
    }
    ReleaseAt(to);
}

void TestWorld::Input(const std::function<void(engine::InputState&)>& event) {
    world_->input().BeginFrame();
    event(world_->input());
    OneFrame();
}

void TestWorld::PressKey(engine::Key key) {
    Input([key](engine::InputState& in) { in.KeyPressed(key); });
    Input([key](engine::InputState& in) { in.KeyReleased(key); });
}

// The press frame counts towards the time: 0.5 s is 30 frames, one for the press and 29 stepped,
// with the release in the frame after. For very short times the count is 0 or less and Step does
// nothing.
void TestWorld::HoldKey(engine::Key key, double seconds) {
    Input([key](engine::InputState& in) { in.KeyPressed(key); });
    Step(static_cast<int>(seconds * 60.0 + 0.5) - 1);
    Input([key](engine::InputState& in) { in.KeyReleased(key); });
}

void TestWorld::PressChord(engine::Key modifier, engine::Key key) {
    Input([modifier](engine::InputState& in) { in.KeyPressed(modifier); });
    PressKey(key);
    Input([modifier](engine::InputState& in) { in.KeyReleased(modifier); });
}

void TestWorld::PressPad(engine::PadButton button) {
    Input([button](engine::InputState& in) { in.PadPressed(button); });
    Input([button](engine::InputState& in) { in.PadReleased(button); });
}

// The script can ask to quit while giving its input, so this is checked again before the frame;
// that last frame is neither run nor counted.
int TestWorld::PlayScript(engine::ScriptPlayer& script, int maxFrames) {
    int frames = 0;
    while (!script.finished() && !script.quitRequested() && frames < maxFrames) {
        world_->input().BeginFrame();
        script.BeginFrame(world_->input(), width_, height_, kFrame);
        if (script.quitRequested()) break;
        OneFrame();
        ++frames;
    }
    return frames;
}

// Settings, the random sequence and the offline switch carry over; references to the old world or
// its objects are dead afterwards.
void TestWorld::Restart() {
    world_.reset();
    engine::GamesService::Reset();
    engine::PreferenceStore::OpenShared(folder_.path());
    Make();
}

engine::Vec2 TestWorld::WidgetCentre(const char* name) {
    engine::GameObject* o = world_->FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return ScreenCentre(o);
}

engine::Vec2 ScreenCentre(const engine::GameObject* widget) {
    auto* rt = widget ? widget->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return {};
    const engine::Rect r = rt->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// An object marked as destroyed is skipped together with everything below it.
int TestWorld::CountObjects(const std::string& name) const {
    int n = 0;
    std::vector<const engine::GameObject*> stack;
    for (const auto& r : world_->roots()) stack.push_back(r.get());
    while (!stack.empty()) {
        const engine::GameObject* o = stack.back();
        stack.pop_back();
        if (o->IsDestroyed()) continue;
        n += o->name == name;
        for (const auto& c : o->children()) stack.push_back(c.get());
    }
    return n;
}

void TestWorld::SetOffline(bool offline) { engine::Device::SetForcedOffline(offline); }

}  // namespace testsupport
