#pragma once
// The purchase report to the game service. The shop calls only this, so the service client is
// wired in one place; onConfirmed_ runs (on a later frame) only when the service confirms, after the
// confirmed items have moved from the counter into the record.
#include <cstdint>

#include "rules/board_types.hpp"
#include "ui/action.hpp"

namespace marblix {

class DataManager;

// Reported through the record's synchronisation.
void RequestBuyItem(DataManager& record_, PowerItemID itemID_, int count_, Action<> onConfirmed_);

}  // namespace marblix
