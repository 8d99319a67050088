#pragma once
// A player without a mouse: the board cursor walked cell by cell with the arrows, the dialogs'
// focus ring stepped with Tab, both read off the screen as a player would.
#include <string>

#include "board/board_cursor.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/selectable.hpp"
#include "support/test_world.hpp"
#include "ui/focus_ring.hpp"

namespace testsupport {

// Arrow presses from wherever the cursor is to (x, y), showing it first if need be.
inline void CursorTo(TestWorld& tw, int x, int y) {
    marblix::BoardCursor* cursor = marblix::BoardCursor::Current();
    if (!cursor) return;
    if (!cursor->shown()) tw.PressKey(engine::Key::Up);
    for (int guard = 0; guard < 40 && !(cursor->cell() == marblix::TileLocation{x, y}); ++guard) {
        const marblix::TileLocation at = cursor->cell();
        if (at.xCord != x)
            tw.PressKey(at.xCord < x ? engine::Key::Right : engine::Key::Left);
        else
            tw.PressKey(at.yCord < y ? engine::Key::Up : engine::Key::Down);
    }
}

// The name of the widget the focus ring is on, or "" when it shows none.
inline std::string Focused() {
    marblix::FocusRing* ring = marblix::FocusRing::Current();
    engine::Selectable* s = ring && ring->shown() ? ring->focused() : nullptr;
    return s ? s->gameObject().name : "";
}

// Tab until the ring is on the widget called `name`; false when a whole round never reached it.
inline bool FocusOn(TestWorld& tw, const std::string& name) {
    for (int guard = 0; guard < 20; ++guard) {
        if (Focused() == name) return true;
        tw.PressKey(engine::Key::Tab);
    }
    return false;
}

}  // namespace testsupport
