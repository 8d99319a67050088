// The first frame of a run: the backdrop colour and the title, drawn before any artwork is
// rasterised, so the window shows the game at once; the chosen scene loads right after.
#include <string>

#include "content/content.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

namespace {
std::string& Target() {
    static std::string t;
    return t;
}

class BootLoader : public engine::Component {
public:
    void Start() override { StartRoutine(LoadAfterFirstFrame()); }

private:
    engine::Routine LoadAfterFirstFrame() {
        co_await engine::EndOfFrame{};
        engine::SceneManager::LoadScene(Target());
    }
};
}  // namespace

void SetBootTarget(const std::string& scene_) { Target() = scene_; }

void BuildBootScene(engine::World& world) {
    auto* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0x140f45);
    auto* canvas = world.CreateObject("Boot");
    canvas->AddComponent<engine::Canvas>();
    auto* title = world.CreateObject("Title", canvas);
    title->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = title->AddComponent<engine::Text>();
    text->text = "Prismora: Marblix";
    text->fontSize = 64;
    text->color = engine::Color::Hex(0xfff3d0);
    canvas->AddComponent<BootLoader>();
}

}  // namespace marblix
