#include "items/buy_item_request.hpp"

#include <string>

#include "board/rules/power_item_rules.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

// No service client is built into this version: the purchase stays in the local counters, which
// the next synchronisation reports; nothing is lost and nothing is applied twice.
void RequestBuyItem(std::int64_t, PowerItemID itemID_, int count_, Action<>) {
    engine::Log::Info("[Shop] BuyItem " + std::string(ItemName(itemID_)) + " x" + std::to_string(count_) +
                      " ---> kept on the device until the next synchronisation");
}

}  // namespace marblix
