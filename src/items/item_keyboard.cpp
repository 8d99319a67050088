#include "items/item_keyboard.hpp"

#include "board/board_cursor.hpp"
#include "board/undo_refusal.hpp"
#include "items/dragable_shop_item.hpp"
#include "ui/input_gate.hpp"
#include "ui/key_map.hpp"

namespace marblix {

void ItemKeyboard::Update() {
    if (!InputGate::ScreenFree()) return;
    int slot = KeyMap::PickedItemSlot();
    // The pad steps through the dragged items (Hammer, Bomb, TNT).
    if (KeyMap::Pressed(GameAction::ItemNext)) slot = _slot % 3 + 1;
    // Both formulas stay within 1 to 3: Next from 3 gives 3 % 3 + 1 = 1, and Prev from 1 gives 2 %
    // 3 + 1 = 3. Slot 0, Undo, is never stepped to.
    if (KeyMap::Pressed(GameAction::ItemPrev)) slot = (_slot + 1) % 3 + 1;
    if (slot >= 0) Pick(slot);
}

void ItemKeyboard::Pick(int slot_) {
    if (slot_ < 0 || slot_ >= static_cast<int>(items.size())) return;
    BaseShopItem* item = items[static_cast<std::size_t>(slot_)].Get();
    auto* dragged = dynamic_cast<DragableShopItem*>(item);
    const bool again = dragged && dragged == _picked.Get();
    Drop();
    if (again) return;
    _slot = slot_;
    if (!dragged) {
        RequestUndo(item ? item->services.grids.Get() : nullptr);
        return;
    }
    if (!dragged->Lift()) return;
    _picked.Reset(dragged);
    HookCursor();
    if (BoardCursor* cursor = BoardCursor::Current()) {
        cursor->Show();
        dragged->Aim(cursor->cell());
    }
}

bool ItemKeyboard::Drop() {
    DragableShopItem* item = _picked.Get();
    _picked.Reset();
    if (!item) return false;
    item->Cancel();
    return true;
}

void ItemKeyboard::HookCursor() {
    BoardCursor* cursor = BoardCursor::Current();
    // Hooking once keeps listeners from piling up with each pick.
    if (!cursor || _hooked) return;
    _hooked = true;
    engine::Handle<ItemKeyboard> self(this);
    cursor->onMoved.AddListener([self](TileLocation cell_) {
        if (ItemKeyboard* k = self.Get())
            if (DragableShopItem* item = k->_picked.Get()) item->Aim(cell_);
    });
    cursor->activateOverride = [self](TileLocation) {
        ItemKeyboard* k = self.Get();
        DragableShopItem* item = k ? k->_picked.Get() : nullptr;
        if (!item) return false;
        // Released before the strike, so later cursor moves no longer aim this item.
        k->_picked.Reset();
        item->Strike();
        return true;
    };
    cursor->cancelOverride = [self] {
        ItemKeyboard* k = self.Get();
        return k && k->Drop();
    };
}

}  // namespace marblix
