/*
 * Carries out the game's operations on players, one storage transaction for one JSON answer. An
 * operation hands Storage a lambda that builds a PlayerRepository on the given connection and
 * leaves its result in a captured local; the answer is built after the transaction has ended.
 * Write may run a lambda again after a ConflictError, so captured results must be set afresh on
 * each run. Logins are stamped in the transaction that loads the record, so the answer shows the
 * times that were stored.
 */
#include "game/game_service.hpp"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

namespace marblix_service {

namespace {

// Wall-clock time: it follows adjustments of the system clock, so a later call may return a
// smaller value.
std::int64_t SystemMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Positive and below 2^53, so that every JSON reader, even one with doubles only, keeps it exact.
std::int64_t NewUuid() {
    // One generator per thread, seeded on first use, so concurrent requests draw without a lock.
    thread_local std::mt19937_64 gen{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(1, (std::int64_t{1} << 53) - 1)(gen);
}

nlohmann::json Answer(int respond) { return {{"respond", respond}}; }

nlohmann::json PlayerAnswer(const PlayerRecord& p) { return {{"respond", kOK}, {"playerData", ToJson(p)}}; }

// "None" is what CheckIdentify stores for a missing name. The prefix test is broad: "Player7"
// counts as generated, and so does "Playerone".
bool IsGeneratedName(const std::string& name) { return name.empty() || name == "None" || name.rfind("Player", 0) == 0; }

}  // namespace

std::string FormatUtc(std::int64_t micros) {
    // Whole seconds only: 1999999 microseconds count as second 1.
    std::time_t secs = static_cast<std::time_t>(micros / 1000000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Storage is kept by reference and must outlive the service. An empty clock falls back to the
// system time.
GameService::GameService(Storage& storage, MicrosClock clock)
    : storage_(storage), clock_(clock ? std::move(clock) : MicrosClock(SystemMicros)) {}

// The day check has to come before timeLastLogin is overwritten, since it compares the first ten
// characters, the date. A login at 23:59 followed by one at 00:01 sets both times; a third at
// 08:00 moves only the last one.
void GameService::Login(PlayerRepository& players, PlayerRecord& p, const std::string& deviceModel) {
    const std::string now = FormatUtc(clock_());
    // The first login of a calendar day (UTC) is remembered beside the last one.
    if (p.timeLastLogin.substr(0, 10) != now.substr(0, 10)) p.timeFirstLoginNewDate = now;
    p.timeLastLogin = now;
    players.RecordLogin(p.uuid, p.timeLastLogin, p.timeFirstLoginNewDate, deviceModel);
}

nlohmann::json GameService::CheckIdentify(const std::string& id, const std::string& platform, const std::string& name,
                                          const std::string& deviceModel) {
    PlayerRecord record;
    storage_.Write([&](Connection& db) {
        PlayerRepository players(db);
        auto uuid = players.FindByIdentity(platform, id);
        if (!uuid) {
            // Time and uuid are drawn inside the work, so a repeated run gets new ones.
            const std::int64_t now = clock_();
            NewPlayer fresh{NewUuid(), name.empty() ? "None" : name, deviceModel, FormatUtc(now)};
            players.Insert(fresh);  // a taken uuid is a conflict: the work runs again with another
            // Two first starts of one device at once: the one that links second starts over and finds it.
            if (!players.AddIdentity(platform, id, fresh.uuid, now)) throw ConflictError("identity taken");
            // Read back rather than assembled here, so the answer includes column defaults and the
            // identity just linked.
            record = *players.Load(fresh.uuid);
            return;
        }
        record = *players.Load(*uuid);
        Login(players, record, deviceModel);
    });
    return PlayerAnswer(record);
}

// Needs Write although it fetches a record, because fetching counts as a login. The empty model
// leaves the stored one in place.
nlohmann::json GameService::GetDataPlayerByUUID(std::int64_t uuid) {
    std::optional<PlayerRecord> record;
    storage_.Write([&](Connection& db) {
        PlayerRepository players(db);
        record = players.Load(uuid);
        if (record) Login(players, *record, "");
    });
    return record ? PlayerAnswer(*record) : Answer(kFailed);
}

nlohmann::json GameService::FaceBookConnect(std::int64_t uuid, const std::string& facebookID, const std::string& name) {
    std::optional<PlayerRecord> record;
    storage_.Write([&](Connection& db) {
        PlayerRepository players(db);
        // An earlier run that ended in a conflict may have filled this; an unknown player must
        // still answer kFailed.
        record.reset();
        if (!players.Exists(uuid)) return;
        auto linked = players.FindBySocial(facebookID);
        // If player 5 sends an id that player 9 holds, 5's identities move to 9 and the answer
        // carries 9's record and uuid. An id already linked to 5 itself skips this branch.
        if (linked && *linked != uuid) {
            // The account already belongs to a player: this device adopts that player, and the
            // device's identities follow, so the next first start finds it too. The record left
            // behind keeps its values.
            players.MoveIdentities(uuid, *linked, clock_());
            record = players.Load(*linked);
            return;
        }
        if (!linked) players.SetSocial(uuid, facebookID);  // a concurrent link of the same id conflicts
        record = players.Load(uuid);
        // A name the player chose is kept; only a generated one gives way.
        if (!name.empty() && IsGeneratedName(record->userName)) {
            players.SetName(uuid, name);
            record->userName = name;
        }
    });
    return record ? PlayerAnswer(*record) : Answer(kFailed);
}

// A score below the stored best still answers kOK; kFailed means the player is unknown.
nlohmann::json GameService::PostScore(std::int64_t uuid, std::int32_t bestScore, Mode mode) {
    bool found = false;
    storage_.Write([&](Connection& db) { found = PlayerRepository(db).PostScore(uuid, mode, bestScore, clock_()); });
    return Answer(found ? kOK : kFailed);
}

nlohmann::json GameService::ChangeUserName(std::int64_t uuid, const std::string& userName) {
    bool found = false;
    storage_.Write([&](Connection& db) { found = PlayerRepository(db).SetName(uuid, userName); });
    return Answer(found ? kOK : kFailed);
}

// Replaces the balance with the given amount; it does not add to it.
nlohmann::json GameService::SynsCoin(std::int64_t uuid, std::int32_t gold) {
    bool found = false;
    storage_.Write([&](Connection& db) { found = PlayerRepository(db).SetGold(uuid, gold); });
    return Answer(found ? kOK : kFailed);
}

nlohmann::json GameService::ChangeItems(std::int64_t uuid, Item item, std::int32_t delta) {
    Change change = Change::NoPlayer;
    storage_.Write([&](Connection& db) { change = PlayerRepository(db).AddItems(uuid, item, delta); });
    return Answer(change == Change::Done ? kOK : kFailed);
}

// Using 3 becomes a delta of -3; a player holding 2 is refused and keeps both.
nlohmann::json GameService::UseItem(std::int64_t uuid, Item item, std::int32_t count) {
    return ChangeItems(uuid, item, -count);
}

nlohmann::json GameService::BuyItem(std::int64_t uuid, Item item, std::int32_t count) {
    return ChangeItems(uuid, item, count);
}

// One Read covers the three lists, so they show the same moment. The friends travel as one JSON
// array in a single parameter, and an empty list skips the query.
nlohmann::json GameService::GetRanking(const std::vector<std::string>& friends) {
    std::vector<RankingEntry> normal, arcade, social;
    storage_.Read([&](Connection& db) {
        PlayerRepository players(db);
        normal = players.Top(Mode::Normal, kRankingSize);
        arcade = players.Top(Mode::Arcade, kRankingSize);
        social = friends.empty() ? std::vector<RankingEntry>{} : players.AmongSocialIds(nlohmann::json(friends).dump());
    });
    return {{"respond", kOK},
            {"fbRankingList", ToJson(social)},
            {"arcadeRankingList", ToJson(arcade)},
            {"normalRankingList", ToJson(normal)}};
}

// Read is enough: the answer depends only on whether the player exists.
nlohmann::json GameService::PushNotification(std::int64_t uuid) {
    bool found = false;
    storage_.Read([&](Connection& db) { found = PlayerRepository(db).Exists(uuid); });
    return Answer(found ? kOK : kFailed);
}

}  // namespace marblix_service
