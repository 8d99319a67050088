// A bare board of cells: a tap toggles a cell's highlight. The smallest proof that input, hit tests,
// camera and drawing agree.
#include <string>

#include "content/kit/world_sprite.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/svg_library.hpp"
#include "presentation/camera_pixel_perfect_2d.hpp"

namespace marblix {

namespace {
// Builds a 9 x 9 board whose cells each carry a picture, a tap box and a hidden "Light" child. One
// component on the board does all the input: it turns the mouse position into a world point, asks
// physics which collider lies there and switches that cell's light. Tag, box and child name must
// therefore agree between the builder and the component.
constexpr float kCoords[9] = {-3.09f, -2.315f, -1.545f, -0.775f, 0.0f, 0.775f, 1.545f, 2.315f, 3.09f};

constexpr const char* kCellSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76">)"
    R"(<rect x="3" y="3" width="70" height="70" rx="14" fill="#2b2660"/>)"
    R"(<rect x="6" y="6" width="64" height="64" rx="12" fill="#352f78"/></svg>)";
constexpr const char* kLightSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76">)"
    R"(<rect x="4" y="4" width="68" height="68" rx="14" fill="none" stroke="#ffe27a" stroke-width="5"/></svg>)";

// Handles a tap as a press and a release on the same cell. The press stores the collider under the
// pointer, and the release toggles the light only if it finds that collider again, so dragging to
// another cell does nothing.
class CellTapToggle : public engine::Component {
public:
    void Update() override {
        auto* cam = engine::Camera::main();
        if (!cam) return;
        auto hit = [&]() -> engine::Collider2D* {
            engine::Vec3 p = cam->ScreenToWorldPoint(engine::Vec3(engine::Input::mousePosition()));
            auto* c = engine::Physics2D::OverlapPoint(p.xy());
            // Colliders without the "Tiles" tag count as a miss.
            return (c && c->tag() == "Tiles") ? c : nullptr;
        };
        if (engine::Input::GetMouseButtonDown(0)) pressed_ = hit();
        if (engine::Input::GetMouseButtonUp(0)) {
            auto* c = hit();
            // The null test matters: a press and a release both off the board would otherwise
            // compare equal.
            if (c && c == pressed_.Get()) {
                if (auto* light = c->gameObject().Find("Light")) light->SetActive(!light->activeSelf());
            }
            pressed_ = nullptr;
        }
    }

private:
    // Held by handle, since the collider may be destroyed between press and release.
    engine::Handle<engine::Collider2D> pressed_;
};
}  // namespace

void BuildCellsScene(engine::World& world) {
    // Both arts are registered together, so testing for one is enough when the scene is built
    // again.
    if (!engine::SvgLibrary::Has("proof_cell")) {
        engine::SvgLibrary::Register("proof_cell", kCellSvg);
        engine::SvgLibrary::Register("proof_light", kLightSvg);
    }
    auto* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    // Set back from the cells, which lie at z = 0, so that they are in front of the camera.
    camObj->transform().localPosition = {0, 0, -10};
    camObj->AddComponent<engine::Camera>();
    camObj->AddComponent<CameraPixelPerfect2D>();

    auto* board = world.CreateObject("GameGrid");
    board->AddComponent<CellTapToggle>();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            auto* cell = world.CreateObject(std::to_string(x) + " - " + std::to_string(y), board);
            cell->tag = "Tiles";
            cell->transform().localPosition = {kCoords[x], kCoords[y], 0};
            AddSprite(cell, WorldArt("proof_cell", 0.76f, 0.76f), 0);
            auto* box = cell->AddComponent<engine::BoxCollider2D>();
            // As wide as the largest step between cells (0.775; some steps are 0.77), so the boxes
            // meet or overlap by 0.005 and leave no dead strip between the 0.76 pictures.
            box->size = {0.775f, 0.775f};
            auto* light = world.CreateObject("Light", cell);
            // Order 1 draws the frame over the cell's picture at order 0.
            AddSprite(light, WorldArt("proof_light", 0.76f, 0.76f), 1);
            // Starts hidden, so the first tap on a cell lights it.
            light->SetActive(false);
        }
}

}  // namespace marblix
