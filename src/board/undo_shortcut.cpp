#include "board/undo_shortcut.hpp"

#include "board/grid_manager.hpp"
#include "board/undo_refusal.hpp"
#include "platform/core/game_object.hpp"
#include "ui/key_map.hpp"

namespace marblix {

void UndoShortcut::Update() {
    // Placed on the scene's GridManager object.
    if (KeyMap::Pressed(GameAction::Undo)) RequestUndo(gameObject().GetComponent<GridManager>());
}

}  // namespace marblix
