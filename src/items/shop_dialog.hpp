#pragma once
// The shop: the coin balance rolling to its value, the stock of each item, one tile per item
// whose details show when it is tapped, and a buy button per item that asks for confirmation.
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "rules/board_types.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace marblix {

class ShopDialogItem;

class ShopDialog : public BaseDialog, public BackKeyTarget {
public:
    engine::Handle<engine::Text> coin;
    engine::Handle<engine::Text> backCount, hammerCount, bombCount, tntCount;
    engine::Handle<engine::Text> itemTitle, itemDescription;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<ShopDialogItem> currentItem;  // the template sets the tile selected at opening

    int curCoin = 0;
    int speed = 0;
    int changedFlag = 0;   // 1 counting up, -1 down, 0 at rest
    bool rolling = false;  // the roll routine runs
    float wfs = 0.1f;      // seconds between roll steps

    void Initialize(DialogParamsPtr dialogParams_) override;
    // Re-reads the balance and the stock after a purchase.
    void RefreshUI();
    void SetItem(ShopDialogItem* item_);
    void OnPowerBuyClick(PowerItemID itemID_);
    void OnCloseBtn();
    void Hide() override;
    void OnBackKey() override { OnCloseBtn(); }

private:
    // The record's balance (0 without a record).
    int Balance() const;
    engine::Routine Roll();
    void WriteStocks();
};

}  // namespace marblix
