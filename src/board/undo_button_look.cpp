#include "board/undo_button_look.hpp"

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "board/undo_refusal.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/canvas_group.hpp"

namespace marblix {

void UndoButtonLook::Update() {
    const GridManager* manager = grids.Get();
    const BaseGrid* grid = manager ? manager->GetGrid() : nullptr;
    if (!grid) return;
    // Only lasting reasons change the look; a move in progress or an open dialog does not.
    const UndoRefusal why = WhyNoUndo(*grid);
    if (why == UndoRefusal::NotNow || why == UndoRefusal::Busy) return;
    Apply(why != UndoRefusal::None);
}

void UndoButtonLook::Apply(bool dimmed_) {
    if (dimmed_ == _dimmed) return;
    _dimmed = dimmed_;
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = dimmed_ ? kDimmedAlpha : 1.0f;
}

}  // namespace marblix
