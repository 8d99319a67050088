#include "items/undo_shop_item.hpp"

#include "board/undo_refusal.hpp"
#include "data/data_manager.hpp"
#include "items/item_stock.hpp"

namespace marblix {

bool UndoShopItem::CheckCount() {
    const DataManager* data = services.record.Get();
    return data && CheckItemCount(*data, PowerItemID::Undo);
}

// The board's undo, or the reason it cannot: nothing to take back, a turn still showing, no coins.
bool UndoShopItem::DoItemExecution() { return RequestUndo(services.grids.Get()); }

// A click that cannot undo is not silent: RequestUndo says why (with the way to the shop when
// neither an Undo nor its price is at hand), so the click always asks.
void UndoShopItem::OnPointerClick(engine::PointerEvent&) { DoItemExecution(); }

}  // namespace marblix
