#include "data/data_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/sdk/games_service.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/atomic_file.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "service/network_api_manager.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {
constexpr const char* kPlayerDataKey = "playerData";
constexpr const char* kPlayerTokenKey = "playerToken";

const PlayerData& RecordOrEmpty(const std::optional<PlayerData>& record) {
    static const PlayerData empty;
    return record ? *record : empty;
}

// Record minus counter, kept inside the integer range even for absurd stored counters.
std::int32_t Effective(std::int32_t member, std::int32_t counter) {
    std::int64_t v = std::int64_t{member} - counter;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Who a locally made record belongs to: the games-service user when signed in, else this device.
std::string LocalPlayerId() {
    if (engine::GamesService::IsAuthenticated()) return engine::GamesService::LocalUserId();
    return engine::Device::uniqueIdentifier();
}
}  // namespace

void DataManager::Awake() {
    if (!KeepAcrossScenes(*this)) return;
    // The record's synchronisation talks to the service through this client, from its first Start.
    NetworkApiManager& api = NetworkApiManager::Place(world());
    _client.Reset(&api);
    api.AnswerTo(this);
    // A new DataManager is a new run: it identifies and reconciles afresh.
    IsSynchronized = false;
    // Readers get a record from the first frame; start-up decides whether it is kept.
    _liveFromStore = LoadPlayerData();
    if (!_liveFromStore) playerData = PlayerData("ANDROID", LocalPlayerId());
}

void DataManager::OnDestroy() {
    if (NetworkApiManager* api = _client.Get()) api->LetGoOf(this);
}

bool DataManager::LoadPlayerData() {
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    std::string text = store.GetString(kPlayerDataKey);
    if (text.empty()) return false;
    std::string why;
    std::vector<std::string> unusable;
    std::optional<PlayerData> record = PlayerData::FromJson(text, &why, &unusable);
    if (!record || !unusable.empty()) {
        // Whatever follows (a fresh record, or one missing some members) is saved over this text, so
        // the text is kept first under a key of its own (once, however often it is read).
        const std::string key = store.KeepDamaged(kPlayerDataKey, text);
        if (!record) {
            // Unreadable is treated as nothing stored; the caller then makes a fresh record.
            engine::Log::Error("[DataManager] Load player data ---> " + why + "; kept as \"" + key + "\"");
            return false;
        }
        std::string names;
        for (const auto& n : unusable) names += (names.empty() ? "" : ", ") + n;
        engine::Log::Error("[DataManager] Load player data ---> unusable " + names + " left at default; kept as \"" +
                           key + "\"");
    }
    if (const std::string token = store.GetString(kPlayerTokenKey); !token.empty()) record->token = token;
    playerData = std::move(record);
    return true;
}

void DataManager::SavePlayerData() {
    if (!playerData) return;
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    // The token belongs to this record: both reach the disk together or neither does.
    engine::PreferenceStore::Batch together(store);
    store.SetString(kPlayerDataKey, playerData->ToJson());
    if (playerData->token)
        store.SetString(kPlayerTokenKey, *playerData->token);
    else
        store.DeleteKey(kPlayerTokenKey);
    ++_recordVersion;
}

void DataManager::CheckPlayerDataFromLocal() {
    if (LoadPlayerData()) return;
    playerData = PlayerData("ANDROID", LocalPlayerId());
    SavePlayerData();
}

std::tuple<std::string, std::string, std::string> DataManager::ServiceIdentity() const {
    const std::string name = playerData && playerData->userName ? *playerData->userName : "None";
    // A record from a service that still showed it names the device id the player was made with.
    if (playerData && playerData->deviceID && !playerData->deviceID->empty())
        return {*playerData->deviceID, "DEVICE", name};
    if (!std::get<0>(_identity).empty()) return _identity;
    return {engine::Device::uniqueIdentifier(), "DEVICE", name};
}

void DataManager::KeepToken(std::int64_t uuid_, const std::string& token_) {
    if (!playerData || playerData->uuid != uuid_) return;
    playerData->token = token_;
    SavePlayerData();
}

bool DataManager::IsInternetConnected() { return engine::Device::internetReachable(); }

std::int32_t DataManager::GetCoin() const { return Effective(RecordOrEmpty(playerData).gold, localData.usedGold()); }
std::int32_t DataManager::GetUndoCount() const {
    return Effective(RecordOrEmpty(playerData).backCount, localData.usedBack());
}
std::int32_t DataManager::GetHammerCount() const {
    return Effective(RecordOrEmpty(playerData).hammerCount, localData.usedHammer());
}
std::int32_t DataManager::GetBombCount() const {
    return Effective(RecordOrEmpty(playerData).bombCount, localData.usedBomb());
}
std::int32_t DataManager::GetTNTCount() const {
    return Effective(RecordOrEmpty(playerData).colorBombCount, localData.usedColoredBomb());
}

}  // namespace marblix
