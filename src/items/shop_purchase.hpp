#pragma once
// Buying one power item in the shop: pays the shop price from the balance and adds the item to the
// stock at once (both through the local counters), then reports the purchase to the service, whose
// confirmation moves the bought item from the counter into the record.
#include "rules/board_types.hpp"

namespace marblix {

class DataManager;

enum class PurchaseResult { Bought, NotEnoughCoins, NotAnItem };

PurchaseResult BuyPowerItem(DataManager& data_, PowerItemID id_);

// The service confirmed the purchase (the record already holds the item): says so in the log.
void ConfirmPurchase(DataManager& data_, PowerItemID id_);

}  // namespace marblix
