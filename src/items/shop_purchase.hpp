#pragma once
// Buying one power item in the shop: pays the shop price from the balance and adds the item to the
// stock at once (both through the local counters), then reports the purchase to the service, whose
// confirmation folds the item's whole effective stock into the record.
#include "board/rules/board_types.hpp"

namespace marblix {

class DataManager;

enum class PurchaseResult { Bought, NotEnoughCoins, NotAnItem };

PurchaseResult BuyPowerItem(DataManager& data_, PowerItemID id_);

// The service confirmed the purchase: the record takes the item's effective stock, the counter
// goes to 0 and the record is saved.
void ConfirmPurchase(DataManager& data_, PowerItemID id_);

}  // namespace marblix
