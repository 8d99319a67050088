// DataManager: identity, start-up and synchronisation with the game service.
#include <algorithm>
#include <climits>
#include <random>

#include "data/daily_best.hpp"
#include "data/data_manager.hpp"
#include "data/item_counter.hpp"
#include "data/pending_change.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/games_service.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/random.hpp"
#include "rules/replay_verifier.hpp"
#include "service/network_api_manager.hpp"

namespace marblix {

namespace {

constexpr const char* kAuthenticatePlatformKey = "AuthenticatePlatform";
constexpr const char* kCoinKey = "usedGold";
constexpr std::int32_t kDailyMode = 2;  // CL_PostScore's mode of the daily board

// "Player" and four digits. Drawn from a generator of its own: a name must not shift the draws of
// a seeded game.
std::string GeneratedName() {
    static engine::Random names(std::random_device{}());
    return "Player" + std::to_string(names.Range(1000, 10000));
}

std::int32_t Clamped(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

std::size_t ModeIndex(GameMode mode_) { return mode_ == GameMode::Arcade ? 1 : 0; }
const char* ModeName(GameMode mode_) { return mode_ == GameMode::Arcade ? "Arcade" : "Normal"; }

std::string ReceivedLog(const PlayerData& received) {
    return "Received player data from server --> uuid = " + std::to_string(received.uuid);
}

// A record received in place of the live one keeps the live best scores when they are higher: they
// are the player's, and the next reconciliation reports them.
PlayerData KeepingBetterBests(PlayerData received, const std::optional<PlayerData>& live) {
    if (live) {
        received.normalBestScore = std::max(received.normalBestScore, live->normalBestScore);
        received.arcadeBestScore = std::max(received.arcadeBestScore, live->arcadeBestScore);
    }
    return received;
}

}  // namespace

void DataManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    engine::Handle<DataManager> self(this);
    auto identify = [self](const char* line) {
        return [self, line](const std::string& platformId, const std::string& platform, const std::string& name) {
            engine::Log::Info(line);
            if (DataManager* d = self.Get()) d->CheckPlayerDataFromServer(platformId, platform, name);
        };
    };
    AuthenticateToGameCenter(identify("Authenticating to gamecenter succeeded!"),
                             identify("Authenticating to gamecenter failed!"));
}

void DataManager::AuthenticateToGameCenter(Identified onSuccess_, Identified onFailed_) {
    if (!engine::GamesService::IsAuthenticated()) {
        if (onSuccess_) onSuccess_(engine::Device::uniqueIdentifier(), "DEVICE", GeneratedName());
        return;
    }
    engine::GamesService::Authenticate([onSuccess_, onFailed_](bool ok) {
        if (ok) {
            if (onSuccess_)
                onSuccess_(engine::GamesService::LocalUserId(), Platform, engine::GamesService::LocalUserName());
        } else if (onFailed_) {
            onFailed_(engine::Device::uniqueIdentifier(), "DEVICE", GeneratedName());
        }
    });
}

void DataManager::CheckPlayerDataFromServer(const std::string& platformId, const std::string& platform,
                                            const std::string& name) {
    _identifyAskedAt = engine::Time::unscaledTimeAsDouble();
    _identity = {platformId, platform, name};
    engine::Handle<DataManager> self(this);
    auto reconcile = [self](const PlayerData& received) {
        engine::Log::Info(ReceivedLog(received));
        if (DataManager* d = self.Get()) d->SyncPlayerData(received);
    };

    // The record Awake read from the store is the stored one; reading it again would only undo
    // what happened to it since.
    if (_liveFromStore || LoadPlayerData()) {
        if (playerData->uuid != 0) {
            if (NetworkApiManager* api = client()) api->GetDataPlayerByUUID(playerData->uuid, reconcile, nullptr);
            return;
        }
        // A stored record the service has not numbered yet: identify as the games-service user.
        // Without one signed in, that user has no id, and identifying as nobody would hand every
        // such device the same record; this device's identity is used then.
        const bool signedIn = engine::GamesService::IsAuthenticated();
        if (signedIn) _identity = {engine::GamesService::LocalUserId(), "IOS", engine::GamesService::LocalUserName()};
        if (NetworkApiManager* api = client())
            api->CheckIdentify(signedIn ? engine::GamesService::LocalUserId() : platformId, signedIn ? "IOS" : platform,
                               signedIn ? engine::GamesService::LocalUserName() : name, engine::Device::deviceModel(),
                               reconcile, nullptr);
        return;
    }

    // A new player. The record from Awake is kept now, so a start that never hears from the
    // service still leaves one; the service's record replaces it when it comes.
    if (!playerData) playerData = PlayerData("ANDROID", engine::Device::uniqueIdentifier());
    SavePlayerData();
    auto useLocal = [self] {
        DataManager* d = self.Get();
        if (!d) return;
        // The live record is this player's by now (and stored); only without one is it made again.
        if (d->playerData)
            d->SavePlayerData();
        else
            d->CheckPlayerDataFromLocal();
        engine::Log::Info("Failed on getting player data from server. Use local data -> uuid = " +
                          std::to_string(d->playerData->uuid));
    };
    NetworkApiManager* api = client();
    if (!IsInternetConnected() || !api) {
        useLocal();
        return;
    }
    api->CheckIdentify(
        platformId, platform, name, engine::Device::deviceModel(),
        [self](const PlayerData& received) {
            engine::Log::Info(ReceivedLog(received));
            DataManager* d = self.Get();
            if (!d) return;
            d->_heardFromService = true;
            d->_serviceBest = {received.normalBestScore, received.arcadeBestScore};
            d->playerData = KeepingBetterBests(received, d->playerData);
            d->SavePlayerData();
        },
        useLocal);
}

void DataManager::SyncPlayerData(const PlayerData& data_) {
    _heardFromService = true;
    if (!playerData) playerData = PlayerData();
    PlayerData& live = *playerData;
    live.uuid = data_.uuid;
    live.timeLastLogin = data_.timeLastLogin;
    live.timeFirstLoginNewDate = data_.timeFirstLoginNewDate;
    if (data_.token) live.token = data_.token;  // answers that identify carry the player's token
    if (live.uuid == 0) playerData = KeepingBetterBests(data_, playerData);
    SavePlayerData();

    if (!IsInternetConnected() || IsSynchronized) return;

    const std::int64_t uuid = data_.uuid;
    for (GameMode mode : {GameMode::Normal, GameMode::Arcade}) {
        const std::int32_t received = mode == GameMode::Arcade ? data_.arcadeBestScore : data_.normalBestScore;
        _serviceBest[ModeIndex(mode)] = received;
        std::int32_t& best = BestOf(mode);
        if (received < best)
            PostBest(mode, uuid, best);
        else
            best = received;
    }
    SavePlayerData();

    PushCoins(uuid, data_.gold);
    for (const ItemCounter& item : kItemCounters) PushItem(item, uuid, data_.*item.member);
    SavePlayerData();

    PostDailyBest();
    SyncName(data_);
    IsSynchronized = true;
}

void DataManager::SyncName(const PlayerData& received_) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Shared();
    if (prefs.GetInt(kAuthenticatePlatformKey, 0) == 0) {
        prefs.SetInt(kAuthenticatePlatformKey, 1);
        engine::Handle<DataManager> self(this);
        engine::GamesService::Authenticate([self](bool ok) {
            DataManager* d = self.Get();
            if (!ok || !d || !d->playerData) return;
            d->playerData->userName = engine::GamesService::LocalUserName();
            d->SavePlayerData();
            if (NetworkApiManager* api = d->client())
                api->ChangeUserName(d->playerData->uuid, *d->playerData->userName, nullptr);
        });
        return;
    }
    const std::optional<std::string>& live = playerData->userName;
    const std::optional<std::string>& received = received_.userName;
    const bool receivedGenerated = received && received->starts_with("Player");
    if (NetworkApiManager* api = client(); api && receivedGenerated && live != received)
        api->ChangeUserName(playerData->uuid, live.value_or(""), nullptr);
}

void DataManager::UpdatePlayerDataOnServer(GameMode mode_, std::int32_t best_) {
    if (!playerData) return;
    std::int32_t& best = BestOf(mode_);
    // The player's best is kept whatever the network does; the service hears of it now or at the
    // next reconciliation.
    if (best < best_) {
        best = best_;
        SavePlayerData();
    }
    if (!IsInternetConnected()) return;
    engine::Log::Info(std::string(ModeName(mode_)) + " : " + std::to_string(best_));

    const std::int64_t uuid = playerData->uuid;
    const std::optional<std::int32_t>& known = _serviceBest[ModeIndex(mode_)];
    if (best_ > 0 && (!known || *known < best_)) PostBest(mode_, uuid, best_);

    // The service has not answered in this run yet (it was down or out of reach at start): ask
    // again now, at most once per request time limit; the reconciliation that follows reports the
    // counters, and a record without a uuid gets one first.
    if (!_heardFromService) {
        IdentifyIfUnheard(false);
        return;
    }

    PushCoins(uuid, std::nullopt);
    for (const ItemCounter& item : kItemCounters) PushItem(item, uuid, std::nullopt);
}

bool DataManager::IdentifyIfUnheard(bool now_) {
    if (_heardFromService || !playerData || !IsInternetConnected()) return false;
    if (!now_ && engine::Time::unscaledTimeAsDouble() - _identifyAskedAt < kIdentifyRetrySeconds) return false;
    const std::string name = playerData->userName.value_or("None");
    CheckPlayerDataFromServer(engine::Device::uniqueIdentifier(), "DEVICE",
                              name.empty() || name == "None" ? GeneratedName() : name);
    return true;
}

void DataManager::PostBest(GameMode mode_, std::int64_t uuid_, std::int32_t best_) {
    const std::size_t m = ModeIndex(mode_);
    // The service ranks a best only with the game that scored it: the replay kept with the best.
    // A best reached before games were recorded goes without one (kept out of the rankings); when
    // a recorded game is kept, its own score goes with it.
    std::string replay = engine::PreferenceStore::Shared().GetString(BestReplayKey(mode_));
    if (!replay.empty()) {
        const ReplayVerdict verdict = VerifyReplay(replay);
        if (verdict.legal && verdict.mode == mode_ && verdict.score > 0)
            best_ = verdict.score;
        else
            replay.clear();
    }
    if (uuid_ == 0 || _bestInFlight[m] >= best_) return;  // no one to post for, or already on its way
    NetworkApiManager* api = client();
    if (!api) return;
    _bestInFlight[m] = best_;
    engine::Handle<DataManager> self(this);
    const std::string done =
        std::string("UPDATE BEST SCORE - ") + (m == 1 ? "ARCADE" : "NORMAL") + " ON SERVER ---> DONE";
    api->PostScore(
        uuid_, best_, static_cast<std::int32_t>(m), replay,
        [self, mode_, m, best_, done] {
            engine::Log::Info(done);
            DataManager* d = self.Get();
            if (!d) return;
            d->_serviceBest[m] = std::max(d->_serviceBest[m].value_or(0), best_);
            std::int32_t& best = d->BestOf(mode_);
            if (best < best_) best = best_;
            d->SavePlayerData();
        },
        [self, m, best_] {
            if (DataManager* d = self.Get(); d && d->_bestInFlight[m] == best_) d->_bestInFlight[m] = 0;
        });
}

void DataManager::PostDailyBest() {
    if (_dailyInFlight || !playerData || playerData->uuid == 0 || !IsInternetConnected()) return;
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    const DailyBest kept = KeptDailyBest(store);
    if (kept.score <= 0 || DailyBestAnswered(store, kept)) return;
    NetworkApiManager* api = client();
    if (!api) return;
    _dailyInFlight = true;
    // Taken or refused, the service has answered this game: it is not sent again.
    auto answered = [kept] {
        engine::Log::Info("DAILY BEST OF DAY " + std::to_string(kept.day) + " ON SERVER ---> ANSWERED");
        MarkDailyBestAnswered(engine::PreferenceStore::Shared(), kept);
    };
    engine::Handle<DataManager> self(this);
    api->PostScore(
        playerData->uuid, kept.score, kDailyMode, kept.replay, answered,
        [self] {
            if (DataManager* d = self.Get()) d->_dailyInFlight = false;
        },
        answered);
}

void DataManager::PushCoins(std::int64_t uuid_, std::optional<std::int32_t> received_) {
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    const std::int32_t delta = localData.usedGold();
    if (_inFlight[kCoinSlot]) {
        // The record moves when that request's answer arrives; a push asked for now follows it.
        if (delta != 0) _pushAgain[kCoinSlot] = true;
        return;
    }
    std::optional<PendingChange> pending = PendingChange::Load(store, kCoinKey);
    // A balance worked out for another player (before a social link adopted this one) is not sent.
    if (pending && pending->uuid != uuid_ && uuid_ != 0) pending.reset();
    if (delta == 0 && !pending) {
        if (received_) playerData->gold = *received_;
        return;
    }
    if (uuid_ == 0 || !IsInternetConnected()) return;  // waits in its counter
    if (!pending) {
        const std::int32_t base = received_.value_or(playerData->gold);
        pending = PendingChange{uuid_, NewRequestId(), delta, Clamped(std::int64_t{base} - delta)};
        pending->Store(store, kCoinKey);
    } else if (delta != pending->delta) {
        _pushAgain[kCoinSlot] = true;  // what was earned or spent since follows the resend
    }
    const PendingChange change = *pending;
    NetworkApiManager* api = client();
    if (!api) return;  // waits in its counter
    _inFlight[kCoinSlot] = true;
    engine::Handle<DataManager> self(this);
    api->UpdateCoin(
        uuid_, change.target, change.requestId,
        [self, change] {
            engine::Log::Info("Update used coin ---> " + std::to_string(change.delta));
            DataManager* d = self.Get();
            if (!d) return;
            engine::PreferenceStore::Batch together(engine::PreferenceStore::Shared());
            d->playerData->gold = change.target;
            d->localData.usedGold(Clamped(std::int64_t{d->localData.usedGold()} - change.delta));
            PendingChange::Clear(engine::PreferenceStore::Shared(), kCoinKey);
            d->SavePlayerData();
        },
        [self] {
            if (DataManager* d = self.Get()) d->PushAgainIfAsked(kCoinSlot);
        },
        [] { PendingChange::Clear(engine::PreferenceStore::Shared(), kCoinKey); });
}

bool DataManager::HasPending(std::size_t slot_, std::int64_t uuid_) const {
    const char* key = slot_ == kCoinSlot ? kCoinKey : kItemCounters[slot_ - 1].key;
    const auto pending = PendingChange::Load(engine::PreferenceStore::Shared(), key);
    return pending && pending->uuid == uuid_;
}

void DataManager::PushItem(const ItemCounter& item_, std::int64_t uuid_, std::optional<std::int32_t> received_) {
    const std::size_t slot = 1 + static_cast<std::size_t>(item_.id);
    const std::int32_t delta = (localData.*item_.read)();
    if (_inFlight[slot]) {
        if (delta != 0) _pushAgain[slot] = true;
        return;
    }
    if (delta == 0 && !HasPending(slot, uuid_)) {
        if (received_) (*playerData).*item_.member = *received_;
        return;
    }
    if (uuid_ == 0 || !IsInternetConnected()) return;
    SendItemChange(item_, uuid_, delta, item_.logLine, nullptr);
}

void DataManager::ReportPurchase(PowerItemID id_, std::int32_t count_, std::function<void()> onConfirmed_) {
    const auto item =
        std::find_if(kItemCounters.begin(), kItemCounters.end(), [id_](const ItemCounter& c) { return c.id == id_; });
    if (item == kItemCounters.end() || count_ <= 0 || !playerData) return;
    const std::size_t slot = 1 + static_cast<std::size_t>(id_);
    if (_inFlight[slot] || HasPending(slot, playerData->uuid)) {
        // A change of this item is on its way (or its answer was lost): that one goes first, and the
        // purchase follows it in the next report.
        _pushAgain[slot] = true;
        if (!_inFlight[slot]) PushItem(*item, playerData->uuid, std::nullopt);
        return;
    }
    if (playerData->uuid == 0 || !IsInternetConnected()) return;  // waits in its counter
    SendItemChange(*item, playerData->uuid, -count_, nullptr, std::move(onConfirmed_));
}

void DataManager::SendItemChange(const ItemCounter& item_, std::int64_t uuid_, std::int32_t delta_,
                                 const char* logLine_, std::function<void()> onConfirmed_) {
    const std::size_t slot = 1 + static_cast<std::size_t>(item_.id);
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    std::optional<PendingChange> pending = PendingChange::Load(store, item_.key);
    if (pending && pending->uuid != uuid_) pending.reset();  // started afresh for this player
    if (!pending) {
        pending = PendingChange{uuid_, NewRequestId(), delta_, 0};
        pending->Store(store, item_.key);
    } else if (delta_ != pending->delta) {
        _pushAgain[slot] = true;  // the change sent before goes again as it was; the rest follows
    }
    const PendingChange change = *pending;
    NetworkApiManager* api = client();
    if (!api) return;  // waits in its counter
    _inFlight[slot] = true;
    engine::Handle<DataManager> self(this);
    const ItemCounter* item = &item_;
    // Only the confirmed delta moves from the counter into the record, so whatever happened to the
    // item meanwhile stays in the counter for the next report.
    auto confirmed = [self, item, change, logLine_, onConfirmed_] {
        if (logLine_) engine::Log::Info(logLine_ + std::to_string(change.delta));
        DataManager* d = self.Get();
        if (!d) return;
        {
            engine::PreferenceStore::Batch together(engine::PreferenceStore::Shared());
            std::int32_t& member = (*d->playerData).*item->member;
            member = Clamped(std::int64_t{member} - change.delta);
            (d->localData.*item->write)(Clamped(std::int64_t{(d->localData.*item->read)()} - change.delta));
            PendingChange::Clear(engine::PreferenceStore::Shared(), item->key);
            d->SavePlayerData();
        }
        if (onConfirmed_) onConfirmed_();
    };
    auto settled = [self, slot] {
        if (DataManager* d = self.Get()) d->PushAgainIfAsked(slot);
    };
    // Refused by the service itself: that id is answered for good; the counter goes under a new one.
    auto refused = [item] { PendingChange::Clear(engine::PreferenceStore::Shared(), item->key); };
    if (change.delta > 0)
        api->UseItem(uuid_, item_.id, change.delta, change.requestId, confirmed, settled, refused);
    else
        api->BuyItem(uuid_, item_.id, Clamped(-std::int64_t{change.delta}), change.requestId, confirmed, settled,
                     refused);
}

void DataManager::PushAgainIfAsked(std::size_t slot_) {
    _inFlight[slot_] = false;
    if (!_pushAgain[slot_]) return;
    _pushAgain[slot_] = false;
    if (!playerData) return;
    if (slot_ == kCoinSlot)
        PushCoins(playerData->uuid, std::nullopt);
    else
        PushItem(kItemCounters[slot_ - 1], playerData->uuid, std::nullopt);
}

std::int32_t& DataManager::BestOf(GameMode mode_) {
    return mode_ == GameMode::Arcade ? playerData->arcadeBestScore : playerData->normalBestScore;
}

}  // namespace marblix
