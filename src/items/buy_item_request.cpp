#include "items/buy_item_request.hpp"

#include "data/data_manager.hpp"

namespace marblix {

// Through the synchronisation, which knows what else of the item is on its way to the service: a
// purchase is never reported twice, and its confirmation moves only that purchase into the record.
void RequestBuyItem(DataManager& record_, PowerItemID itemID_, int count_, Action<> onConfirmed_) {
    record_.ReportPurchase(itemID_, count_, std::move(onConfirmed_));
}

}  // namespace marblix
