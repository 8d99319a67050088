// A full-window message before anything else runs, for a start that cannot go on as usual: the data
// folder is taken by another game, cannot be read, or cannot be written. The player reads why, and
// either quits or (where that loses nothing already kept) plays on without saving. It closes by itself
// after a while, so an unattended start still ends.
#include <cmath>
#include <string>

#include "content/content.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/sys/device.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

namespace {

// What the start-up code asks for and what the player answered: the first three fields come in
// through SetStartupNotice(), chosePlay goes out through StartupNoticeChosePlay().
struct Notice {
    std::string title;
    std::string text;
    bool canPlay = false;
    bool chosePlay = false;
};
// One record for the whole run, made at first use. It belongs to no scene, so it is still there
// when the next scene has replaced this one.
Notice& Current() {
    static Notice n;
    return n;
}

constexpr double kCloseAfter = 20;  // seconds

class NoticeView : public engine::Component {
public:
    engine::Handle<engine::Text> countdown;

    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) Quit();
        if (Current().canPlay && engine::Input::GetKeyDown(engine::Key::Return)) Play();
        const double left = kCloseAfter - engine::Time::unscaledTimeAsDouble();
        if (left <= 0) Quit();
        const int shown = static_cast<int>(std::ceil(std::max(0.0, left)));
        // Nothing moves here, so the loop would sleep until input: the countdown asks for the frame
        // of its next second itself, and so the notice closes without a touch.
        engine::FrameDemand::WakeIn(std::max(0.0, left - (shown - 1)));
        if (shown != shown_) {
            shown_ = shown;
            if (engine::Text* t = countdown.Get()) {
                t->text = "Closes by itself in " + std::to_string(shown) + " s";
            }
        }
    }

    void Play() {
        // Set before loading, so that the answer is in place when the next scene is built.
        Current().chosePlay = true;
        engine::SceneManager::LoadScene("Boot");
    }
    void Quit() { engine::Application::Quit(); }

private:
    int shown_ = -1;
};

}  // namespace

void SetStartupNotice(const std::string& title_, const std::string& text_, bool canPlay_) {
    // Replaces the whole record, which also clears an earlier answer. The scene reads it while
    // being built, so this call comes first.
    Current() = Notice{title_, text_, canPlay_, false};
}

bool StartupNoticeChosePlay() { return Current().chosePlay; }

void BuildNoticeScene(engine::World& world) {
    auto* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0x140f45);
    auto* canvas = world.CreateObject("Notice");
    canvas->AddComponent<engine::Canvas>();

    DialogFrame f =
        BuildDialogFrame(world, canvas, {.name = "NoticeDialog", .title = Current().title, .closeButton = false});
    engine::Text* message = AddLabel(f.content, "Message", Current().text, {270, 200}, {520, 340}, 30);
    message->wrap = true;
    message->outlineWidth = 0;
    engine::Text* countdown = AddLabel(f.content, "Countdown", "", {270, 420}, {520, 40}, 22);
    countdown->outlineWidth = 0;

    auto* view = canvas->AddComponent<NoticeView>();
    view->countdown = engine::Handle<engine::Text>(countdown);
    engine::Handle<NoticeView> v(view);
    const bool canPlay = Current().canPlay;
    // Alone, the button stands at 310, halfway between the 160 and 460 that the pair would use.
    engine::Button* quit = AddPillButton(f.panel, "QuitBtn", "QUIT", PillColor::Orange,
                                         canPlay ? engine::Vec2{160, 662} : engine::Vec2{310, 662}, 236);
    quit->onClick.AddListener([v] {
        if (NoticeView* n = v.Get()) n->Quit();
    });
    if (canPlay) {
        engine::Button* play = AddPillButton(f.panel, "PlayBtn", "PLAY ANYWAY", PillColor::Green, {460, 662}, 236);
        play->onClick.AddListener([v] {
            if (NoticeView* n = v.Get()) n->Play();
        });
    }
}

}  // namespace marblix
