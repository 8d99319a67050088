#pragma once
// Owner of the one live player record and the local counters; answers every question about the
// player's balance and item stock. The effective value of a quantity is always the record's
// (service-confirmed) value minus its local counter.
//
// Lives under the persistent root for the whole run. Awake puts a record in place at once (the
// stored one, or a fresh one for this device until the service answers), so every screen can read
// balances from the first frame; Start then identifies the player with the game service and
// reconciles the record once per run.
//
// Synchronisation never applies a change twice: a counter whose change is on its way to the service
// is not sent again until that request has ended (answered, failed or timed out); a push asked for
// meanwhile follows once it has. Each change sent is kept in the store (PendingChange) with the
// request id it went under until the service answers it, and is sent again as it was, under that id,
// after a lost answer, a failure or a restart; the service applies an id once. A best score the
// service has not confirmed stays in the record. The service's token for the player is stored under
// "playerToken" in the same write as "playerData".
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "rules/board_types.hpp"
#include "data/local_player_data.hpp"
#include "service/player_data.hpp"
#include "service/service_record.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {
class NetworkApiManager;
}

namespace marblix {

struct ItemCounter;

class DataManager : public SingletonMono<DataManager>, public ServiceRecord {
public:
    // (platform id, platform, user name), handed from authentication to identification.
    using Identified = std::function<void(const std::string&, const std::string&, const std::string&)>;

    std::optional<PlayerData> playerData;  // none until loaded, received or created
    LocalPlayerData localData;

    static inline bool IsSynchronized = false;  // the first full reconciliation of the run is done
    static inline std::string Platform = "DEVICE";

    void Awake() override;
    void OnDestroy() override;
    // Start-up: frame rate, authentication, then the record from the store or the service.
    void Start() override;

    // True if a stored record was read and is now playerData; false (playerData unchanged) when
    // none is stored or the stored text cannot be read as a record.
    bool LoadPlayerData();
    // Writes playerData under "playerData", replacing what was there (nothing without a record).
    void SavePlayerData();
    // Loads the stored record, else makes a fresh one for this player and saves it.
    void CheckPlayerDataFromLocal();

    // Effective balances: record member minus local counter (a missing record counts as zeros).
    std::int32_t GetCoin() const;
    std::int32_t GetUndoCount() const;
    std::int32_t GetHammerCount() const;
    std::int32_t GetBombCount() const;
    std::int32_t GetTNTCount() const;

    // Who the player is: the games-service user when signed in, else this device with a name
    // "Player" and four digits.
    void AuthenticateToGameCenter(Identified onSuccess_, Identified onFailed_);
    // Obtains the record: the stored one reconciled with the service, or the service's for a new
    // player (made locally when the service cannot be asked or does not answer).
    void CheckPlayerDataFromServer(const std::string& platformId, const std::string& platform, const std::string& name);
    // Reconciles the live record with one received from the service.
    void SyncPlayerData(const PlayerData& data_) override;
    // After a game: keeps a better best score, posts it, and pushes the local counters.
    void UpdatePlayerDataOnServer(GameMode mode_, std::int32_t best_);
    // Sends the daily best kept in the store (data/daily_best.hpp) with its replay, as mode 2,
    // once: not while one is on its way, not again once the service has answered it. Offline or
    // before the record has a uuid it waits in the store for the next call (after a daily game
    // and at each reconciliation).
    void PostDailyBest();
    // The service has not answered in this run (it was down or out of reach at start): asks it again
    // who this player is, at most once per request time limit unless `now_` (a player waits on the
    // answer: a sign-in needs the uuid). True when asked.
    bool IdentifyIfUnheard(bool now_);

    // The shop's report of count_ items bought (already in the counter): sent as its own request,
    // and on confirmation exactly that many move from the counter into the record before
    // onConfirmed_ runs. While another change of the item is on its way, or offline, or before the
    // record has a uuid, it waits in the counter for the next report instead.
    void ReportPurchase(PowerItemID id_, std::int32_t count_, std::function<void()> onConfirmed_);

    static bool IsInternetConnected();

    // Who this game identifies as with the service (id, platform, name): the device id a record from
    // an older service names, else the identity start-up used, else this device.
    std::tuple<std::string, std::string, std::string> ServiceIdentity() const override;
    // A fresh token the service gave for the live player; stored with the record.
    void KeepToken(std::int64_t uuid_, const std::string& token_) override;
    const PlayerData* LiveRecord() const override { return playerData ? &*playerData : nullptr; }

    // Raised on every save of the record, so screens can tell when to show balances again.
    std::uint64_t recordVersion() const { return _recordVersion; }

    // The service client this record placed and talks through; none once it is gone.
    NetworkApiManager* client() const { return _client.Get(); }

private:
    engine::Handle<NetworkApiManager> _client;
    static constexpr std::size_t kCoinSlot = 0;  // then 1 + PowerItemID for the items
    static constexpr std::size_t kSlots = 5;

    void PushCoins(std::int64_t uuid_, std::optional<std::int32_t> received_);
    void PushItem(const ItemCounter& item_, std::int64_t uuid_, std::optional<std::int32_t> received_);
    void SendItemChange(const ItemCounter& item_, std::int64_t uuid_, std::int32_t delta_, const char* logLine_,
                        std::function<void()> onConfirmed_);
    // A change of this counter sent for this player and not answered yet.
    bool HasPending(std::size_t slot_, std::int64_t uuid_) const;
    void PushAgainIfAsked(std::size_t slot_);
    void PostBest(GameMode mode_, std::int64_t uuid_, std::int32_t best_);
    void SyncName(const PlayerData& received_);
    std::int32_t& BestOf(GameMode mode_);

    std::array<bool, kSlots> _inFlight{};
    std::array<bool, kSlots> _pushAgain{};
    bool _dailyInFlight = false;                                // the daily best is on its way
    std::array<std::int32_t, 2> _bestInFlight{};                // the score being posted, per mode
    std::array<std::optional<std::int32_t>, 2> _serviceBest{};  // what the service holds, when known
    std::uint64_t _recordVersion = 0;
    bool _liveFromStore = false;                                  // Awake found a stored record
    bool _heardFromService = false;                               // a record has come from the service in this run
    double _identifyAskedAt = -1e9;                               // real time the record was last asked for
    std::tuple<std::string, std::string, std::string> _identity;  // as start-up identified
    static constexpr double kIdentifyRetrySeconds = 60.0;         // the requests' own time limit
};

}  // namespace marblix
