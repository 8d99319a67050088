#include "content/scenes/play_scene.hpp"

#include "board/arcade_grid.hpp"
#include "board/arcade_timer.hpp"
#include "board/countdown_label.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "board/normal_grid.hpp"
#include "board/replay_watch.hpp"
#include "board/undo_shortcut.hpp"
#include "content/content.hpp"
#include "content/kit/label.hpp"
#include "content/kit/ui_node.hpp"
#include "content/kit/world_sprite.hpp"
#include "content/scenes/scene_managers.hpp"
#include "content/templates/board_templates.hpp"
#include "content/templates/focus_ring_template.hpp"
#include "content/templates/play_hud_template.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/background_fit.hpp"
#include "presentation/board_backdrop.hpp"
#include "presentation/camera_pixel_perfect_2d.hpp"
#include "presentation/gui_manager_main.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void BuildPlayScene(engine::World& world, GameMode mode_) {
    const bool arcade = mode_ == GameMode::Arcade;
    RegisterBoardTemplates();
    engine::SortingLayers::Define({"Default", "ItemsEffect", "UIsEffect"});
    // The scene is the mode: the home screen picked it already, and a scene opened straight from
    // the command line or replayed must save under its own key.
    GameServices services = PlaceLastingManagers(world);
    if (GameManager* game = services.game.Get()) game->mode = mode_;
    // The scene's own dialog and popup layers complete the context its parts are given.
    PlaceModalManagers(world, services);

    engine::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = {0, 0, -10};
    camObj->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(arcade ? 0x1E0C36 : 0x140F3A);
    camObj->AddComponent<CameraPixelPerfect2D>();

    engine::GameObject* background = world.CreateObject("Background");
    engine::SpriteRenderer* bg = AddSprite(background, nullptr, -100);
    background->AddComponent<BackgroundFit>();

    FillResources(*world.CreateObject("ResourcesManager")->AddComponent<ResourcesManager>());
    InstallFocusRing(world);

    engine::GameObject* manager = world.CreateObject("GridManager");
    services.grids.Reset(manager->AddComponent<GridManager>());
    manager->AddComponent<UndoShortcut>();
    engine::GameObject* grid = world.CreateObject("GameGrid", manager);
    engine::GameObject* frame = world.CreateObject("Frame", grid);
    engine::SpriteRenderer* fr = AddSprite(frame, nullptr, -10);
    background->AddComponent<BoardBackdrop>()->Show(bg, {arcade ? "play_bg_arcade" : "play_bg", 7.2f, 12.8f}, fr,
                                                    {"board_frame", 7.2f, 7.26f}, WorldPixelsPerUnit());
    fr->sprite->pivot = {0.5f, 1.0f - 360.0f / 726.0f};  // the well's centre
    BaseGrid* board =
        arcade ? static_cast<BaseGrid*>(grid->AddComponent<ArcadeGrid>()) : grid->AddComponent<NormalGrid>();
    board->services = services;
    if (GameManager* game = services.game.Get(); game && !game->watchReplay.empty()) {
        // Watching: the board shows the replay's turns and never starts a game of its own.
        board->watching = true;
        auto* watch = grid->AddComponent<ReplayWatch>();
        watch->board.Reset(board);
        watch->replay = std::move(game->watchReplay);
        game->watchReplay.clear();
    }
    BuildBoardCursor(world, *grid);

    GUIManager_Main* hud = BuildPlayHud(world, {.grid = grid, .arcade = arcade, .services = services});
    board->playHud.Reset(hud);
    // The views shown over the board reach the HUD through their context too.
    services.hud.Reset(hud);
    HandToModalManagers(services);
    if (auto* watch = grid->GetComponent<ReplayWatch>(); watch && hud) {
        // Where the guided game's instruction goes: what is on show and how fast.
        engine::GameObject* holder = UiNode(&hud->gameObject(), "WatchCaption");
        RectOf(holder)->Place({0.5f, 1}, {0, 0}, {720, 10}, {0.5f, 1});
        watch->caption.Reset(AddLabel(holder, "Line", "", {360, 212}, {560, 36},
                                      {.fontSize = 27, .color = engine::Color::Hex(0xfff3c0)}));
    }
    if (arcade) {
        auto* timer = world.CreateObject("ArcadeTimer")->AddComponent<ArcadeTimer>();
        if (engine::GameObject* fill = hud ? hud->gameObject().Find(kTimerFillPath) : nullptr) {
            timer->timerFG.Reset(fill->GetComponent<engine::Image>());
            if (engine::GameObject* bar = fill->parent())
                if (auto* countdown = bar->GetComponent<CountdownLabel>()) countdown->timer.Reset(timer);
        }
        static_cast<ArcadeGrid*>(board)->timer.Reset(timer);
    }
}

}  // namespace marblix
