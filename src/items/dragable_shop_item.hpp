#pragma once
// The dragged power items (Hammer, Bomb, TNT): pressing the button lifts its cursor picture 20
// units above the finger, dragging it over the board highlights the cells the item would hit, and
// releasing it over a valid target spends the item and plays its effect; otherwise the picture
// flies back to its button along a curve.
//
// Where the rules leave room: every press starts with no target (a tap without a drag strikes
// nothing and costs nothing), and a release while the board is busy (a move, an undo, another item)
// does nothing but fly the picture back, so the board always ends Idle and matching its session.
#include <optional>
#include <string>
#include <vector>

#include "rules/play_session.hpp"
#include "items/base_shop_item.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/widgets/drag_handler.hpp"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace marblix {

class BaseGrid;
class BaseTile;

class DragableShopItem : public BaseShopItem, public engine::DragHandler {
public:
    static constexpr float CURSOR_LIFT = 20;       // canvas units above the finger
    static constexpr float RETURN_SECONDS = 0.5f;  // the flight back to the button

    engine::Handle<engine::Image> cursor;     // follows the finger; has a child "Hightlighted"
    bool executed = false;                    // the answer of the last DoItemExecution
    std::optional<TileLocation> oldLocation;  // the cell under the cursor at the last drag, or none
    std::vector<BaseTile*> executionList;     // the cells the item would act on

    void OnMouseDown(engine::PointerEvent& eventData) override;
    void OnMouseUp(engine::PointerEvent& eventData) override;
    void OnDrag(engine::PointerEvent& eventData) override;
    // Plays the item's effect of the turn just taken (pendingResult) on the board.
    virtual engine::Routine DoEffectProcess();

    bool CheckCount() override;
    bool DoItemExecution() override;

    // The same steps without a pointer, for the keyboard: lift the picture (false when the item
    // cannot be used now, with the reason given), aim at a cell, strike there, or put it back.
    bool Lift();
    void Aim(std::optional<TileLocation> cell_);
    void Strike();
    void Cancel();
    bool IsLifted() const { return _lifted; }

    // The board cell a hit collider belongs to (a "Tiles" collider on a cell), or none.
    static std::optional<TileLocation> CellOf(const engine::Collider2D* hit_);

protected:
    // The item's own sound of a strike.
    virtual void PlayStrikeSound() = 0;
    // Cell highlights (the cell's child "Light").
    static void Highlight(TileLocation cell_, bool on_);

    TurnResult pendingResult;  // the turn the item took, for its effect to show

private:
    engine::Routine ExecutionProcess();
    void FlyBack();
    void PutCursorHome();
    void ShowCursorHighlight(bool on_);
    void MoveTarget(std::optional<TileLocation> cell_);
    bool Blocked() const;  // no stock and coins, or the guided game
    bool _lifted = false;
};

// The board may take an item now: play is on, nothing covers the board, and no turn is being shown
// (or the full board is waiting for an item).
bool BoardTakesItem(const BaseGrid& grid_);

}  // namespace marblix
