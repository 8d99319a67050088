#pragma once
// Every statement the service runs on players, written once for both databases.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.hpp"
#include "game/player_record.hpp"

namespace marblix_service {

// Daily: the daily board (Normal rules on the deal of a UTC day), ranked per day.
enum class Mode { Normal = 0, Arcade = 1, Daily = 2 };
enum class Item { Undo = 0, Hammer = 1, Bomb = 2, TNT = 3 };
enum class Change { Done, NoPlayer, Refused };

struct NewPlayer {
    std::int64_t uuid;
    std::string name, deviceModel, now;
};

class PlayerRepository {
public:
    explicit PlayerRepository(Connection& db) : db_(db) {}

    std::optional<std::int64_t> FindByIdentity(const std::string& platform, const std::string& id);
    std::optional<std::int64_t> FindBySocial(const std::string& fbID);
    bool Exists(std::int64_t uuid);
    std::optional<PlayerRecord> Load(std::int64_t uuid);

    // Throws ConflictError when the uuid is taken.
    void Insert(const NewPlayer& p);
    // False when another request linked this identity first.
    bool AddIdentity(const std::string& platform, const std::string& id, std::int64_t uuid, std::int64_t now);
    void MoveIdentities(std::int64_t from, std::int64_t to, std::int64_t now);
    void RecordLogin(std::int64_t uuid, const std::string& last, const std::string& firstOfDay,
                     const std::string& deviceModel);

    bool SetGold(std::int64_t uuid, std::int32_t gold);
    bool SetName(std::int64_t uuid, const std::string& name);
    bool SetSocial(std::int64_t uuid, const std::string& fbID);
    // Keeps the higher score; a new best remembers when it was reached, for ties.
    bool PostScore(std::int64_t uuid, Mode mode, std::int32_t score, std::int64_t now);
    // A score its replay proved: kept as PostScore does, and beside it, when higher than the one
    // there, as the player's ranked score of the mode with the replay that proves it.
    bool PostVerifiedScore(std::int64_t uuid, Mode mode, std::int32_t score, const std::string& replay,
                           std::int64_t now);
    // The daily board of day (days since 1970-01-01 UTC): the player's best of that day.
    void PostDailyScore(std::int64_t uuid, int day, std::int32_t score, const std::string& replay, std::int64_t now);
    // The best scores of a day's board.
    std::vector<RankingEntry> TopOfDay(int day, int limit);
    // The day's scores of the players linked to any of the ids (a JSON array of strings).
    std::vector<RankingEntry> DayAmongSocialIds(int day, const std::string& idsJson);
    // The replay that proves a ranked score: of a mode's best, or of a day's best.
    std::optional<std::string> ReplayOf(std::int64_t uuid, Mode mode, int day);
    // Never takes a count below 0 nor above the 32-bit range: such a change is refused whole.
    Change AddItems(std::int64_t uuid, Item item, std::int32_t delta);

    // The best verified scores of the mode.
    std::vector<RankingEntry> Top(Mode mode, int limit);
    // Verified Normal best scores of the players linked to any of the ids (a JSON array of strings).
    std::vector<RankingEntry> AmongSocialIds(const std::string& idsJson);

private:
    Connection& db_;
};

}  // namespace marblix_service
