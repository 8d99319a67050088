#pragma once
// The Undo button: a click takes the newest move back, paid with a held Undo or 100 coins. The
// board refuses (with its own feedback) when there is nothing to undo or a turn is being shown.
// It works during the guided game too.
#include "items/base_shop_item.hpp"

namespace marblix {

class UndoShopItem : public BaseShopItem {
public:
    PowerItemID itemID() const override { return PowerItemID::Undo; }
    bool DoItemExecution() override;
    bool CheckCount() override;
    void OnPointerClick(engine::PointerEvent& eventData) override;
};

}  // namespace marblix
