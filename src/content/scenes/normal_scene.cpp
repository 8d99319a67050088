// The Normal play scene: camera, background, the board under its manager, the effect and sound
// managers, and the HUD.
#include "board/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "board/normal_grid.hpp"
#include "board/play_hud.hpp"
#include "board/undo_shortcut.hpp"
#include "content/content.hpp"
#include "content/templates/board_templates.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/background_fit.hpp"
#include "presentation/camera_pixel_perfect_2d.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void BuildNormalScene(engine::World& world) {
    RegisterBoardTemplates();
    engine::SortingLayers::Define({"Default", "ItemsEffect", "UIsEffect"});
    // Opened straight from the command line there is no home screen to have chosen the mode.
    if (GameManager::instance()->mode == GameMode::None) GameManager::instance()->mode = GameMode::Normal;

    engine::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = {0, 0, -10};
    camObj->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0x140F3A);
    camObj->AddComponent<CameraPixelPerfect2D>();

    const float ppu = WorldPixelsPerUnit();
    engine::GameObject* background = world.CreateObject("Background");
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    bg->sprite = engine::SvgLibrary::WorldSprite("play_bg", 7.2f, 12.8f, ppu);
    bg->sortingOrder = -100;
    background->AddComponent<BackgroundFit>();

    FillResources(*world.CreateObject("ResourcesManager")->AddComponent<ResourcesManager>());
    AudioManager::instance();

    engine::GameObject* manager = world.CreateObject("GridManager");
    manager->AddComponent<GridManager>();
    manager->AddComponent<UndoShortcut>();
    engine::GameObject* grid = world.CreateObject("GameGrid", manager);
    engine::GameObject* frame = world.CreateObject("Frame", grid);
    auto* fr = frame->AddComponent<engine::SpriteRenderer>();
    fr->sprite = engine::SvgLibrary::WorldSprite("board_frame", 7.2f, 7.26f, ppu);
    if (fr->sprite) fr->sprite->pivot = {0.5f, 1.0f - 360.0f / 726.0f};  // the well's centre
    fr->sortingOrder = -10;
    grid->AddComponent<NormalGrid>();

    world.CreateObject("HUD")->AddComponent<PlayHud>();
}

}  // namespace marblix
