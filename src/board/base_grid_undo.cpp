// Taking back the newest move.
#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "ui/game_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/raise_sound.hpp"

namespace marblix {

bool BaseGrid::Undo() {
    DataManager* data = services.record.Get();
    if (!data) return false;
    const int stock = data->GetUndoCount();
    if (!Playing() || !session.CanUndo() || state != GridState::Idle ||
        !CanUseItem(PowerItemID::Undo, stock, data->GetCoin()))
        return false;

    // A selection would outlive the undo: the selected ball may run back or shrink to Half.
    if (BaseItem* selected = currentItem.Get())
        if (BaseTile* cell = selected->GetTile()) cell->Reset();
    currentItem.Reset();

    TurnResult result;
    session.Undo(result);
    if (!result.Changed()) return false;
    CommitTurn(result, ChargeFor(PowerItemID::Undo, stock), PowerItemID::Undo);

    RaiseSound(SoundCue::UndoUsed);
    state = GridState::Moving;
    StartRoutine(UndoProcess(std::move(result)));
    if (GUIManager_Main* hud = playHud.Get()) hud->RefreshCountingUI();
    return true;
}

engine::Routine BaseGrid::UndoProcess(TurnResult result_) {
    for (const TileLocation& cell : result_.announced)
        if (BaseTile* tile = Tile(cell)) tile->UndoItem(ItemState::None);

    BaseTile* end = Tile(result_.to);
    BaseTile* start = Tile(result_.from);
    BaseItem* ball = end ? end->item() : nullptr;
    const std::vector<engine::Vec3> path = RoutePositions(result_.route);
    // Time grows with the route: 6 positions take 6 * 0.075 = 0.45 s.
    const float duration = static_cast<float>(path.size()) * UNDO_SECONDS_PER_CELL;
    if (ball && start) {
        // Passing false keeps the ball's world position under its new parent, so it is still seen
        // at the far end when the run begins.
        start->SetItem(ball, false);
        // Otherwise both cells would hold the same ball, and the next SetItem on this one would
        // destroy it.
        end->currentItem.Reset();
        engine::DOPath(ball->transform(), path, duration, engine::PathType::Linear, 10)
            .SetEase(engine::Ease::OutQuad)
            .SetId(ball->TweenName("_Items"));
    } else {
        ShowBall(result_.from);
    }

    if (result_.landedOnHalf) ShowBall(result_.to);
    // Balls that are not Full are passed over, which spares them a second appear sound and punch.
    for (const TileLocation& cell : result_.grown)
        if (BaseTile* tile = Tile(cell))
            if (BaseItem* b = tile->item(); b && b->state() == ItemState::Full) b->state(ItemState::Half);

    co_await engine::WaitSeconds(duration);
    // The ball rests on its cell's centre even if its run was cut short.
    if (BaseTile* back = Tile(result_.from))
        if (BaseItem* b = back->item()) b->transform().localPosition = {0, 0, 0};
    state = GridState::Idle;
}

}  // namespace marblix
