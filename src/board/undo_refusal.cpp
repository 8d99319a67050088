#include "board/undo_refusal.hpp"

#include "board/base_grid.hpp"
#include "ui/game_manager.hpp"
#include "board/grid_manager.hpp"
#include "data/data_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "presentation/refusal_feedback.hpp"
#include "ui/input_gate.hpp"

namespace marblix {

namespace {
constexpr std::string_view kBusyHint = "Wait for the balls to settle";
}

UndoRefusal WhyNoUndo(const BaseGrid& grid_) {
    if (!grid_.Playing() || !InputGate::ScreenFree()) return UndoRefusal::NotNow;
    if (grid_.state != GridState::Idle) return UndoRefusal::Busy;
    if (grid_.session.history.empty()) return UndoRefusal::NothingToUndo;
    const DataManager* data = grid_.services.record.Get();
    const int price = GameConfig::ITEM_PRICES[static_cast<std::size_t>(PowerItemID::Undo)];
    if (!data || (data->GetUndoCount() <= 0 && data->GetCoin() < price)) return UndoRefusal::NoCoins;
    return UndoRefusal::None;
}

bool RequestUndo(const GridManager* grids_) {
    BaseGrid* grid = grids_ ? grids_->GetGrid() : nullptr;
    if (!grid) return false;
    switch (WhyNoUndo(*grid)) {
        case UndoRefusal::None: return grid->Undo();
        case UndoRefusal::NotNow: break;
        case UndoRefusal::Busy: Refuse(kBusyHint); break;
        case UndoRefusal::NothingToUndo: Refuse(kNothingToUndoHint); break;
        case UndoRefusal::NoCoins: RefuseForCoins(grid->services); break;
    }
    engine::Log::Info("Undo ---> refused");
    return false;
}

}  // namespace marblix
