#pragma once
// The four item counters beside their record members, service item ids and log lines, in the
// order the synchronisation reports them: Undo, Hammer, Bomb, TNT.
#include <array>
#include <cstdint>

#include "rules/board_types.hpp"
#include "data/local_player_data.hpp"
#include "service/player_data.hpp"

namespace marblix {

struct ItemCounter {
    PowerItemID id;
    std::int32_t PlayerData::*member;
    std::int32_t (LocalPlayerData::*read)() const;
    void (LocalPlayerData::*write)(std::int32_t);
    const char* logLine;
    const char* key;  // the counter's preference key, which also names its PendingChange
};

inline const std::array<ItemCounter, 4> kItemCounters{{
    {PowerItemID::Undo, &PlayerData::backCount, &LocalPlayerData::usedBack, &LocalPlayerData::usedBack,
     "Update back count ---> ", "usedBack"},
    {PowerItemID::Hammer, &PlayerData::hammerCount, &LocalPlayerData::usedHammer, &LocalPlayerData::usedHammer,
     "Update hammer count ---> ", "usedHammer"},
    {PowerItemID::Bomb, &PlayerData::bombCount, &LocalPlayerData::usedBomb, &LocalPlayerData::usedBomb,
     "Update bomb count ---> ", "usedBomb"},
    {PowerItemID::TNT, &PlayerData::colorBombCount, &LocalPlayerData::usedColoredBomb,
     &LocalPlayerData::usedColoredBomb, "Update colored bomb count ---> ", "usedColoredBomb"},
}};

}  // namespace marblix
