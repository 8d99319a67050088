// The first frame of a run: the backdrop colour and the title, drawn before any artwork is
// rasterised, so the window shows the game at once; the chosen scene loads right after.
#include <string>

#include "content/content.hpp"
#include "content/kit/label.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgets/canvas.hpp"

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
    // Plain text: no outline or shadow to wait for.
    AddFillingLabel(canvas, "Title", "Prismora: Marblix",
                    {.fontSize = 64,
                     .color = engine::Color::Hex(0xfff3d0),
                     .bestFit = false,
                     .wrap = true,
                     .outlineWidth = 0,
                     .shadowOffset = {0, 0}});
    canvas->AddComponent<BootLoader>();
}

}  // namespace marblix
