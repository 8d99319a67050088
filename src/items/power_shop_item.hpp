#pragma once
// The shop tile of a power item: a tap selects it, and its child "Outlined" marks the selection.
#include "items/shop_dialog_item.hpp"

namespace marblix {

class PowerShopItem : public ShopDialogItem {
public:
    void Deactivate() override;
    void Activate() override;
    void OnPointerClick(engine::PointerEvent& eventData) override;
    bool HandlesPointer() const override { return true; }
};

}  // namespace marblix
