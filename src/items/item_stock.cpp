#include "items/item_stock.hpp"

#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"
#include "data/item_counter.hpp"

namespace marblix {

namespace {

const ItemCounter* CounterRow(PowerItemID id_) {
    for (const ItemCounter& row : kItemCounters)
        if (row.id == id_) return &row;
    return nullptr;
}

}  // namespace

std::int32_t StockOf(const DataManager& data_, PowerItemID id_) {
    switch (id_) {
        case PowerItemID::Undo: return data_.GetUndoCount();
        case PowerItemID::Hammer: return data_.GetHammerCount();
        case PowerItemID::Bomb: return data_.GetBombCount();
        case PowerItemID::TNT: return data_.GetTNTCount();
        default: return 0;
    }
}

std::int32_t CounterOf(const LocalPlayerData& local_, PowerItemID id_) {
    const ItemCounter* row = CounterRow(id_);
    return row ? (local_.*row->read)() : 0;
}

void SetCounter(LocalPlayerData& local_, PowerItemID id_, std::int32_t value_) {
    if (const ItemCounter* row = CounterRow(id_)) (local_.*row->write)(value_);
}

std::int32_t* RecordMember(PlayerData& record_, PowerItemID id_) {
    const ItemCounter* row = CounterRow(id_);
    return row ? &(record_.*row->member) : nullptr;
}

bool CheckItemCount(const DataManager& data_, PowerItemID id_) {
    return CanUseItem(id_, StockOf(data_, id_), data_.GetCoin());
}

void ChargeItem(DataManager& data_, PowerItemID id_) {
    // Worked out before any counter moves. Charges raise the used counters: with 2 used, a charge
    // of 1 item stores 3.
    const ItemCharge charge = ChargeFor(id_, StockOf(data_, id_));
    LocalPlayerData& local = data_.localData;
    if (charge.coins != 0) local.usedGold(local.usedGold() + charge.coins);
    if (charge.items != 0) SetCounter(local, id_, CounterOf(local, id_) + charge.items);
}

}  // namespace marblix
