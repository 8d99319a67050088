#include "items/shop_purchase.hpp"

#include <string>

#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"
#include "items/buy_item_request.hpp"
#include "items/item_stock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

PurchaseResult BuyPowerItem(DataManager& data_, PowerItemID id_) {
    if (!IsPowerItem(id_)) return PurchaseResult::NotAnItem;
    const int price = ShopPrice(id_);
    if (data_.GetCoin() < price) return PurchaseResult::NotEnoughCoins;

    LocalPlayerData& local = data_.localData;
    {
        // The coins paid and the item gained reach the disk in one write: a crash never keeps one
        // without the other.
        engine::PreferenceStore::Batch batch(engine::PreferenceStore::Shared());
        local.usedGold(local.usedGold() + price);
        SetCounter(local, id_, CounterOf(local, id_) - 1);
    }
    engine::Log::Info(std::string(ItemName(id_)) + " ---> Bought");

    RequestBuyItem(data_, id_, 1, [id_, record = engine::Handle<DataManager>(&data_)] {
        // The answer may come after the shop (or the scene) is gone; the record outlives both.
        if (DataManager* data = record.Get()) ConfirmPurchase(*data, id_);
    });
    return PurchaseResult::Bought;
}

void ConfirmPurchase(DataManager&, PowerItemID id_) {
    // The record and the counter have already moved by the confirmed item (RequestBuyItem). Folding
    // the whole effective stock in here would also fold in uses the service has never heard of.
    if (!IsPowerItem(id_)) return;
    engine::Log::Info(std::string(ItemName(id_)) + " ---> Bought ---> Updated on server");
}

}  // namespace marblix
