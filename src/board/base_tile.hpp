#pragma once
// One cell of the board: shows at most one ball (a child object). Which ball the cell holds in the
// game is the board session's; the cell only shows it.
#include <string>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class BaseItem;

class BaseTile : public engine::Component {
public:
    bool isSelectable = true;  // false while the tutorial restricts input
    TileLocation location;
    engine::Handle<BaseItem> currentItem;

    // Put a ball (or none) into the cell. With resetPos_ the ball goes to the cell's centre,
    // otherwise it keeps its world position. A different ball already here is destroyed.
    void SetItem(BaseItem* item_, bool resetPos_);
    // A new ball of color_ shown in this cell. Returns the ball.
    BaseItem* SpawnItem(bool isHalf_, ItemColor color_);

    // A tap on the cell: select a Full ball, or send the selected ball here.
    void OnTouch();
    // Deselect the cell's ball.
    void Reset();
    // The vanish swirl of a line (and of the hammer, bomb and TNT).
    void OnMatchedDestroy();
    // Undo's removal of an announced ball.
    void UndoItem(ItemState state_);

    // The selection highlight child "Light".
    void ShowLight(bool on_);
    bool IsLightShown() const;

    BaseItem* item() const { return currentItem.Get(); }
    // The board this cell belongs to.
    class BaseGrid* Grid() const;
};

}  // namespace marblix
