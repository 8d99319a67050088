#pragma once
// Sets the player's coins and items for a test: the record holds them, every counter is 0.
#include "data/data_manager.hpp"
#include "platform/store/preference_store.hpp"

namespace marblix::testing {

struct Stock {
    int coins = 0, undo = 0, hammer = 0, bomb = 0, tnt = 0;
};

inline void GiveStock(const Stock& s) {
    DataManager& data = *DataManager::instance();
    PlayerData& r = *data.playerData;
    r.gold = s.coins;
    r.backCount = s.undo;
    r.hammerCount = s.hammer;
    r.bombCount = s.bomb;
    r.colorBombCount = s.tnt;
    data.SavePlayerData();
    for (const char* key : {"usedGold", "usedBack", "usedHammer", "usedBomb", "usedColoredBomb"})
        engine::PreferenceStore::Shared().SetInt(key, 0);
}

}  // namespace marblix::testing
