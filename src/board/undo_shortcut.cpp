#include "board/undo_shortcut.hpp"

#include "board/base_grid.hpp"
#include "board/grid_manager.hpp"
#include "platform/core/input.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

void UndoShortcut::Update() {
    using engine::Input;
    using engine::Key;
    const bool ctrl = Input::GetKey(Key::LeftCtrl) || Input::GetKey(Key::RightCtrl);
    if (!Input::GetKeyDown(Key::U) && !(ctrl && Input::GetKeyDown(Key::Z))) return;
    BaseGrid* grid = GridManager::instance()->GetGrid();
    if (grid && !grid->Undo()) engine::Log::Info("Undo ---> refused");
}

}  // namespace marblix
