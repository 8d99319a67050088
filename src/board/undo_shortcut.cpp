#include "board/undo_shortcut.hpp"

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "ui/key_map.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

void UndoShortcut::Update() {
    if (!KeyMap::Pressed(GameAction::Undo)) return;
    BaseGrid* grid = GridManager::instance()->GetGrid();
    if (grid && !grid->Undo()) engine::Log::Info("Undo ---> refused");
}

}  // namespace marblix
