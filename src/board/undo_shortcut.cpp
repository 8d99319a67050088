/*
 * Polls the undo key every frame; RequestUndo itself decides whether to refuse.
 */
#include "board/undo_shortcut.hpp"

#include "board/undo_refusal.hpp"
#include "ui/key_map.hpp"

namespace marblix {

void UndoShortcut::Update() {
    if (KeyMap::Pressed(GameAction::Undo)) RequestUndo();
}

}  // namespace marblix
