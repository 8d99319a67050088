#include "board/board_cursor.hpp"

#include <algorithm>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "rules/board_geometry.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "ui/input_gate.hpp"
#include "ui/key_map.hpp"

namespace marblix {

BoardCursor* BoardCursor::Current() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<BoardCursor>() : nullptr;
}

void BoardCursor::Awake() { ShowRing(false); }

void BoardCursor::ShowRing(bool on_) {
    if (engine::GameObject* ring = gameObject().Find(RING_PATH)) ring->SetActive(on_);
}

BaseGrid* BoardCursor::Grid() const {
    // Looks only at the direct parent, so the cursor must be a direct child of the board's object.
    engine::GameObject* parent =
        gameObject().transform().parent() ? &gameObject().transform().parent()->gameObject() : nullptr;
    return parent ? parent->GetComponent<BaseGrid>() : nullptr;
}

void BoardCursor::Place() {
    const BoardPoint at = BoardGeometry::CellPosition(cell_);
    gameObject().transform().localPosition = {at.x, at.y, 0};
}

void BoardCursor::Show() {
    if (_shown) return;
    // A ball already chosen by the pointer is where the player's attention is.
    if (BaseItem* selected = Grid() ? Grid()->currentItem.Get() : nullptr)
        if (BaseTile* tile = selected->GetTile()) cell_ = tile->location;
    _shown = true;
    Place();
    ShowRing(true);
    onMoved.Invoke(cell_);
    FollowGuide();
}

void BoardCursor::FollowGuide() {
    const BaseTile* here = BaseGrid::GetTile(cell_);
    if (!here || here->isSelectable) return;
    int open = 0;
    TileLocation only;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x)
            if (const BaseTile* tile = BaseGrid::GetTile({x, y}); tile && tile->isSelectable) {
                ++open;
                only = {x, y};
            }
    // With no open cell, or with several, there is no single target and the cursor stays put.
    if (open == 1) MoveTo(only);
}

void BoardCursor::Hide() {
    if (!_shown) return;
    _shown = false;
    ShowRing(false);
}

void BoardCursor::MoveTo(TileLocation cell) {
    TileLocation clamped{std::clamp(cell.xCord, 0, GameConfig::COLUMN_AMOUNT - 1),
                         std::clamp(cell.yCord, 0, GameConfig::ROW_AMOUNT - 1)};
    // At the right edge a step to column 9 clamps back to 8, equals the current cell, and fires no
    // event.
    if (clamped == cell_) return;
    cell_ = clamped;
    Place();
    onMoved.Invoke(cell_);
}

void BoardCursor::Step(int dx, int dy) { MoveTo({cell_.xCord + dx, cell_.yCord + dy}); }

bool BoardCursor::Activate() {
    onActivated.Invoke(cell_);
    if (activateOverride && activateOverride(cell_)) return true;
    BaseGrid* grid = Grid();
    if (!grid || !grid->TapTile(BaseGrid::GetTile(cell_))) return false;
    // A tap can change which cells are open, so the guide is followed again.
    FollowGuide();
    return true;
}

void BoardCursor::Update() {
    // A press of the pointer anywhere puts the keys away again.
    if (engine::Input::state && engine::Input::state->buttonDown) Hide();
    if (!InputGate::ScreenFree()) return;

    int dx = 0, dy = 0;
    if (KeyMap::Repeated(GameAction::Left)) dx -= 1;
    if (KeyMap::Repeated(GameAction::Right)) dx += 1;
    if (KeyMap::Repeated(GameAction::Up)) dy += 1;  // row 0 is the bottom row
    if (KeyMap::Repeated(GameAction::Down)) dy -= 1;
    const bool confirm = KeyMap::Pressed(GameAction::Confirm);
    if (!dx && !dy && !confirm) return;

    if (!_shown) {
        // The first key only shows where the cursor is; nothing is chosen unseen.
        Show();
        return;
    }
    if (dx || dy) Step(dx, dy);
    if (confirm) Activate();
}

}  // namespace marblix
