#pragma once
// Owner of the one live player record and the local counters; answers every question about the
// player's balance and item stock. The effective value of a quantity is always the record's
// (service-confirmed) value minus its local counter.
//
// Lives under the persistent root for the whole run. Awake makes sure a record exists
// (CheckPlayerDataFromLocal), so the first DataManager::instance() of a run is enough to have one;
// identification with the game service will build on that at start.
#include <cstdint>
#include <optional>
#include <string>

#include "data/local_player_data.hpp"
#include "data/player_data.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {

class DataManager : public SingletonMono<DataManager> {
public:
    std::optional<PlayerData> playerData;  // none until loaded, received or created
    LocalPlayerData localData;

    static inline bool IsSynchronized = false;
    static inline std::string Platform = "DEVICE";

    void Awake() override;

    // True if a stored record was read and is now playerData; false (playerData unchanged) when
    // none is stored or the stored text cannot be read as a record.
    bool LoadPlayerData();
    // Writes playerData under "playerData", replacing what was there (nothing without a record).
    void SavePlayerData();
    // Loads the stored record, else makes a fresh one for this device and saves it.
    void CheckPlayerDataFromLocal();

    // Effective balances: record member minus local counter (a missing record counts as zeros).
    std::int32_t GetCoin() const;
    std::int32_t GetUndoCount() const;
    std::int32_t GetHammerCount() const;
    std::int32_t GetBombCount() const;
    std::int32_t GetTNTCount() const;
};

}  // namespace marblix
