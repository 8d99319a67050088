#pragma once
// The keyboard and gamepad cursor on the board: a ring over one cell. It appears on the first
// direction key, moves with the arrows (d-pad, left stick), and hides on the next press of the
// pointer. Confirm (Enter, Space, pad A) taps the cell under it through BaseGrid::TapTile, the same
// door a finger uses, so the rules, sounds and refusals are the finger's.
//
// For other board tools (power items): read cell() and shown(), listen to onMoved and onActivated,
// and set activateOverride to take Confirm for yourself (answer true when you used it).
#include <functional>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "platform/widgets/ui_event.hpp"

namespace marblix {

class BaseGrid;

class BoardCursor : public engine::Component {
public:
    // Where the cursor starts the first time it appears: the middle of the board.
    static constexpr TileLocation START_CELL{4, 4};
    // The child that draws the ring; the cursor's own object stays active to hear the keys.
    static constexpr const char* RING_PATH = "Ring";

    // The live board's cursor, or none.
    static BoardCursor* Current();

    TileLocation cell() const { return cell_; }
    bool shown() const { return _shown; }

    // Fired after the cursor moved to a new cell (also when shown or placed there).
    engine::UiEvent<TileLocation> onMoved;
    // Fired when Confirm was pressed on the cell, whoever took it.
    engine::UiEvent<TileLocation> onActivated;
    // Asked first on Confirm; true means the press was used and the cell is not tapped.
    std::function<bool(TileLocation)> activateOverride;
    // Asked on Back before the ball is let go or the pause menu opens; true means it was used
    // (a power item picked by key is put back).
    std::function<bool()> cancelOverride;

    void Show();
    void Hide();
    // Puts the cursor on a cell (clamped to the board) without showing it.
    void MoveTo(TileLocation cell_);
    // One step in a direction; the edges stop it.
    void Step(int dx_, int dy_);
    // What Confirm does: the override, else a tap on the cell. Returns whether anything took it.
    bool Activate();
    // What Back does for a board tool: the cancel override, if any took it.
    bool Cancel() { return cancelOverride && cancelOverride(); }

    void Awake() override;
    void Update() override;

private:
    BaseGrid* Grid() const;
    void Place();
    void ShowRing(bool on_);
    // In the guided first game a single cell takes the next tap: the cursor goes to it, where the
    // hand points, when the cell under it is closed.
    void FollowGuide();
    TileLocation cell_ = START_CELL;
    bool _shown = false;
};

}  // namespace marblix
