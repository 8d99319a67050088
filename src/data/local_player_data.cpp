/*
 * Each counter's getter and setter share one key in the store, and a counter never written reads
 * as 0.
 */
#include "data/local_player_data.hpp"

#include "platform/store/preference_store.hpp"

namespace marblix {

// Without a given store the shared one is asked for here, so constructing the object touches no
// store.
engine::PreferenceStore& LocalPlayerData::Store() const { return _store ? *_store : engine::PreferenceStore::Shared(); }

std::int32_t LocalPlayerData::usedGold() const { return Store().GetInt("usedGold", 0); }
// Replaces the total, so callers do the sum: with 30 stored and 10 confirmed, 20 is written.
void LocalPlayerData::usedGold(std::int32_t value) { Store().SetInt("usedGold", value); }
std::int32_t LocalPlayerData::usedBack() const { return Store().GetInt("usedBack", 0); }
void LocalPlayerData::usedBack(std::int32_t value) { Store().SetInt("usedBack", value); }
std::int32_t LocalPlayerData::usedHammer() const { return Store().GetInt("usedHammer", 0); }
void LocalPlayerData::usedHammer(std::int32_t value) { Store().SetInt("usedHammer", value); }
std::int32_t LocalPlayerData::usedBomb() const { return Store().GetInt("usedBomb", 0); }
void LocalPlayerData::usedBomb(std::int32_t value) { Store().SetInt("usedBomb", value); }
std::int32_t LocalPlayerData::usedColoredBomb() const { return Store().GetInt("usedColoredBomb", 0); }
void LocalPlayerData::usedColoredBomb(std::int32_t value) { Store().SetInt("usedColoredBomb", value); }

}  // namespace marblix
