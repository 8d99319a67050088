#pragma once
// The power items without a mouse: a number key (1-4; the pad's shoulder buttons step through them)
// picks an item, the board's cell cursor aims it, Confirm strikes and Back puts it away. The Undo
// key (1) takes the last move back at once. Same rules, charges and refusals as a drag.
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace marblix {

class BaseShopItem;
class DragableShopItem;

class ItemKeyboard : public engine::Component {
public:
    std::array<engine::Handle<BaseShopItem>, 4> items;  // by PowerItemID: Undo, Hammer, Bomb, TNT

    void Update() override;
    // Picks the item in slot_ (0-3); the picked item again puts it away.
    void Pick(int slot_);
    // Puts a picked item back on its button; false when none was picked.
    bool Drop();
    DragableShopItem* picked() const { return _picked.Get(); }

private:
    void HookCursor();
    engine::Handle<DragableShopItem> _picked;
    int _slot = 0;
    bool _hooked = false;
};

}  // namespace marblix
