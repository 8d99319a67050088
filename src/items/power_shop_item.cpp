/*
 * Keeps one shop tile outlined: a tap removes the outline of the dialog's current tile, makes this
 * one current and outlines it.
 */
#include "items/power_shop_item.hpp"

#include "items/shop_dialog.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace marblix {

namespace {
void ShowOutline(engine::GameObject& tile_, bool on_) {
    if (engine::GameObject* outline = tile_.Find("Outlined"); outline && outline->activeSelf() != on_) {
        outline->SetActive(on_);
    }
}
}  // namespace

void PowerShopItem::Deactivate() { ShowOutline(gameObject(), false); }
void PowerShopItem::Activate() { ShowOutline(gameObject(), true); }

void PowerShopItem::OnPointerClick(engine::PointerEvent&) {
    ShopDialog* shop = shopDialog.Get();
    if (!shop) return;
    // This must come before SetItem, which overwrites currentItem; afterwards the old tile could
    // no longer be found to clear its outline.
    if (ShopDialogItem* current = shop->currentItem.Get()) current->Deactivate();
    shop->SetItem(this);
    Activate();
}

}  // namespace marblix
