#include "items/item_stock.hpp"

#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"

namespace marblix {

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
    switch (id_) {
        case PowerItemID::Undo: return local_.usedBack();
        case PowerItemID::Hammer: return local_.usedHammer();
        case PowerItemID::Bomb: return local_.usedBomb();
        case PowerItemID::TNT: return local_.usedColoredBomb();
        default: return 0;
    }
}

void SetCounter(LocalPlayerData& local_, PowerItemID id_, std::int32_t value_) {
    switch (id_) {
        case PowerItemID::Undo: local_.usedBack(value_); break;
        case PowerItemID::Hammer: local_.usedHammer(value_); break;
        case PowerItemID::Bomb: local_.usedBomb(value_); break;
        case PowerItemID::TNT: local_.usedColoredBomb(value_); break;
        default: break;
    }
}

std::int32_t* RecordMember(PlayerData& record_, PowerItemID id_) {
    switch (id_) {
        case PowerItemID::Undo: return &record_.backCount;
        case PowerItemID::Hammer: return &record_.hammerCount;
        case PowerItemID::Bomb: return &record_.bombCount;
        case PowerItemID::TNT: return &record_.colorBombCount;
        default: return nullptr;
    }
}

bool CheckItemCount(const DataManager& data_, PowerItemID id_) {
    return CanUseItem(id_, StockOf(data_, id_), data_.GetCoin());
}

void ChargeItem(DataManager& data_, PowerItemID id_) {
    const ItemCharge charge = ChargeFor(id_, StockOf(data_, id_));
    LocalPlayerData& local = data_.localData;
    if (charge.coins != 0) local.usedGold(local.usedGold() + charge.coins);
    if (charge.items != 0) SetCounter(local, id_, CounterOf(local, id_) + charge.items);
}

}  // namespace marblix
