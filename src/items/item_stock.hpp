#pragma once
// The player's stock of each power item and its local counter, reached by the item's identifier,
// so the items, the shop and the bomb offer share one table instead of four switch statements.
#include <cstdint>

#include "rules/board_types.hpp"

namespace marblix {

class DataManager;
class LocalPlayerData;
struct PlayerData;

// Effective stock (record minus counter); 0 for an identifier that names no item.
std::int32_t StockOf(const DataManager& data_, PowerItemID id_);
// The item's local counter: usedBack, usedHammer, usedBomb or usedColoredBomb.
std::int32_t CounterOf(const LocalPlayerData& local_, PowerItemID id_);
void SetCounter(LocalPlayerData& local_, PowerItemID id_, std::int32_t value_);
// The record member the counter offsets: backCount, hammerCount, bombCount or colorBombCount.
std::int32_t* RecordMember(PlayerData& record_, PowerItemID id_);

// Whether the item can be used now: read fresh from the stock and the balance.
bool CheckItemCount(const DataManager& data_, PowerItemID id_);
// One use: the full price into usedGold when none is held, else one more on the item's counter.
void ChargeItem(DataManager& data_, PowerItemID id_);

}  // namespace marblix
