// Taking back the newest move.
#include "board/base_grid.hpp"
#include "board/rules/saturating.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/game_manager.hpp"
#include "board/play_hud.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/audio_manager.hpp"

namespace marblix {

void BaseGrid::ClearUndoTracker() { undoTracker.clear(); }

bool BaseGrid::Undo() {
    const int price = GameConfig::ITEM_PRICES[static_cast<std::size_t>(PowerItemID::Undo)];
    DataManager* data = DataManager::instance();
    const bool holdsUndo = data->GetUndoCount() > 0;
    if (GameManager::instance()->state != GameState::Playing || undoTracker.empty() || state != GridState::Idle ||
        (!holdsUndo && data->GetCoin() < price))
        return false;

    // A selection would outlive the undo: the selected ball may run back or shrink to Half.
    if (BaseItem* selected = currentItem.Get())
        if (BaseTile* cell = selected->GetTile()) cell->Reset();
    currentItem.Reset();

    AudioManager::instance()->PlayUndo();
    state = GridState::Moving;
    smallList.clear();
    StartRoutine(UndoProcess());

    LocalPlayerData& local = data->localData;
    if (!holdsUndo)
        local.usedGold(SaturatingAdd(local.usedGold(), price));
    else
        local.usedBack(SaturatingAdd(local.usedBack(), 1));
    PlayHud::instance()->RefreshCountingUI();
    return true;
}

engine::Routine BaseGrid::UndoProcess() {
    MoveTracker& tracker = undoTracker.front();

    for (const VirtualTile& announced : tracker.smallList)
        if (BaseTile* cell = announced.GetRealTile()) cell->UndoItem(ItemState::None);
    if (!tracker.destroyedList.empty()) tracker.RestoreDestroyedsFull();

    BaseTile* end = tracker.endTile.GetRealTile();
    BaseTile* start = tracker.startTile.GetRealTile();
    BaseItem* ball = end ? end->item() : nullptr;
    if (start) tracker.path.push_back(start->transform().position());
    const float duration = static_cast<float>(tracker.path.size()) * UNDO_SECONDS_PER_CELL;
    if (ball && start) {
        start->SetItem(ball, false);
        end->SetItem(nullptr, false);
        engine::DOPath(ball->transform(), tracker.path, duration, engine::PathType::Linear, 10)
            .SetEase(engine::Ease::OutQuad)
            .SetId(ball->TweenName("_Items"));
    }

    tracker.RestoreDestroyedsHalf();
    for (const VirtualTile& grown : tracker.bigList) {
        BaseTile* cell = grown.GetRealTile();
        if (!cell) continue;
        if (BaseItem* b = cell->item(); b && b->state() == ItemState::Full) b->state(ItemState::Half);
        smallList.push_back(cell);
    }

    co_await engine::WaitSeconds(duration);
    if (!undoTracker.empty()) undoTracker.erase(undoTracker.begin());
    state = GridState::Idle;
}

}  // namespace marblix
