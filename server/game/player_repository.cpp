#include "game/player_repository.hpp"

namespace marblix_service {

namespace {

const Sql kFindIdentity{1, "SELECT uuid FROM identities WHERE platform = ? AND platform_id = ?"};
const Sql kFindSocial{2, "SELECT uuid FROM players WHERE fb_id = ?"};
const Sql kExists{3, "SELECT 1 FROM players WHERE uuid = ?"};
const Sql kLoad{4,
                "SELECT uuid, fb_id, user_name, gold, normal_best, arcade_best, back_count, hammer_count, bomb_count,"
                " color_bomb_count, time_last_login, time_first_login_new_date FROM players WHERE uuid = ?"};
const Sql kIdentitiesOf{5,
                        "SELECT platform, platform_id FROM identities WHERE uuid = ? ORDER BY linked_at, platform_id"};
const Sql kInsert{6,
                  "INSERT INTO players (uuid, user_name, back_count, hammer_count, device_model, time_last_login,"
                  " time_first_login_new_date, created_at) VALUES (?, ?, 1, 1, ?, ?, ?, ?)"};
const Sql kAddIdentity{7,
                       "INSERT INTO identities (platform, platform_id, uuid, linked_at) VALUES (?, ?, ?, ?)"
                       " ON CONFLICT DO NOTHING"};
const Sql kMoveIdentities{8, "UPDATE identities SET uuid = ?, linked_at = ? WHERE uuid = ?"};
const Sql kLogin{9,
                 "UPDATE players SET time_last_login = ?, time_first_login_new_date = ?, device_model = ?"
                 " WHERE uuid = ?"};
const Sql kLoginSameDevice{23, "UPDATE players SET time_last_login = ?, time_first_login_new_date = ? WHERE uuid = ?"};
const Sql kSetGold{10, "UPDATE players SET gold = ? WHERE uuid = ?"};
const Sql kSetName{11, "UPDATE players SET user_name = ? WHERE uuid = ?"};
const Sql kSetSocial{12, "UPDATE players SET fb_id = ? WHERE uuid = ?"};
const Sql kPostNormal{13, "UPDATE players SET normal_best = ?, normal_best_at = ? WHERE uuid = ? AND normal_best < ?"};
const Sql kPostArcade{14, "UPDATE players SET arcade_best = ?, arcade_best_at = ? WHERE uuid = ? AND arcade_best < ?"};
// One statement per item column: a column name is never taken from a request.
const Sql kAddItem[4] = {
    {15,
     "UPDATE players SET back_count = back_count + ? WHERE uuid = ? AND CAST(back_count AS BIGINT) + ? BETWEEN 0 AND "
     "2147483647"},
    {16,
     "UPDATE players SET hammer_count = hammer_count + ? WHERE uuid = ?"
     " AND CAST(hammer_count AS BIGINT) + ? BETWEEN 0 AND 2147483647"},
    {17,
     "UPDATE players SET bomb_count = bomb_count + ? WHERE uuid = ? AND CAST(bomb_count AS BIGINT) + ? BETWEEN 0 AND "
     "2147483647"},
    {18,
     "UPDATE players SET color_bomb_count = color_bomb_count + ? WHERE uuid = ?"
     " AND CAST(color_bomb_count AS BIGINT) + ? BETWEEN 0 AND 2147483647"},
};
// The rankings hold verified scores only: those a replay proved (best_replays).
const Sql kTop{60,
               "SELECT p.uuid, p.fb_id, p.user_name, r.score FROM best_replays r JOIN players p ON p.uuid = r.uuid"
               " WHERE r.mode = ? AND r.score > 0 ORDER BY r.score DESC, r.posted_at, r.uuid LIMIT ?"};
// The one statement whose form differs: expanding a JSON array of ids into rows. A friend without
// a verified Normal score is listed with 0.
const Sql kFriendsSqlite{61,
                         "SELECT p.uuid, p.fb_id, p.user_name, COALESCE(r.score, 0) FROM players p"
                         " LEFT JOIN best_replays r ON r.uuid = p.uuid AND r.mode = 0"
                         " WHERE p.fb_id IN (SELECT value FROM json_each(?))"
                         " ORDER BY COALESCE(r.score, 0) DESC, COALESCE(r.posted_at, 0), p.uuid"};
const Sql kFriendsPostgres{62,
                           "SELECT p.uuid, p.fb_id, p.user_name, COALESCE(r.score, 0) FROM players p"
                           " LEFT JOIN best_replays r ON r.uuid = p.uuid AND r.mode = 0"
                           " WHERE p.fb_id IN (SELECT json_array_elements_text(CAST(? AS json)))"
                           " ORDER BY COALESCE(r.score, 0) DESC, COALESCE(r.posted_at, 0), p.uuid"};
const Sql kKeepDaily{64,
                     "INSERT INTO daily_scores (uuid, day, score, replay, posted_at) VALUES (?, ?, ?, ?, ?)"
                     " ON CONFLICT (uuid, day) DO UPDATE SET score = excluded.score, replay = excluded.replay,"
                     " posted_at = excluded.posted_at WHERE daily_scores.score < excluded.score"};
const Sql kTopOfDay{65,
                    "SELECT p.uuid, p.fb_id, p.user_name, d.score FROM daily_scores d JOIN players p ON p.uuid = d.uuid"
                    " WHERE d.day = ? ORDER BY d.score DESC, d.posted_at, d.uuid LIMIT ?"};
const Sql kDayFriendsSqlite{66,
                            "SELECT p.uuid, p.fb_id, p.user_name, d.score FROM daily_scores d"
                            " JOIN players p ON p.uuid = d.uuid"
                            " WHERE d.day = ? AND p.fb_id IN (SELECT value FROM json_each(?))"
                            " ORDER BY d.score DESC, d.posted_at, d.uuid"};
const Sql kDayFriendsPostgres{67,
                              "SELECT p.uuid, p.fb_id, p.user_name, d.score FROM daily_scores d"
                              " JOIN players p ON p.uuid = d.uuid"
                              " WHERE d.day = ? AND p.fb_id IN (SELECT json_array_elements_text(CAST(? AS json)))"
                              " ORDER BY d.score DESC, d.posted_at, d.uuid"};
const Sql kBestReplay{68, "SELECT replay FROM best_replays WHERE uuid = ? AND mode = ?"};
const Sql kDailyReplay{69, "SELECT replay FROM daily_scores WHERE uuid = ? AND day = ?"};
// A higher verified score replaces the one kept, with its replay.
const Sql kKeepReplay{63,
                      "INSERT INTO best_replays (uuid, mode, score, replay, posted_at) VALUES (?, ?, ?, ?, ?)"
                      " ON CONFLICT (uuid, mode) DO UPDATE SET score = excluded.score, replay = excluded.replay,"
                      " posted_at = excluded.posted_at WHERE best_replays.score < excluded.score"};

std::optional<std::int64_t> FirstInt(const Result& r) {
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0].Int(0);
}

// Expects uuid, social id, name and score in this order, as the ranking and friends statements
// select them.
std::vector<RankingEntry> Entries(const Result& r) {
    std::vector<RankingEntry> out;
    out.reserve(r.rows.size());
    for (const auto& row : r.rows)
        out.push_back({row.Int(0), row.Text(1), row.Text(2), static_cast<std::int32_t>(row.Int(3))});
    return out;
}

}  // namespace

std::optional<std::int64_t> PlayerRepository::FindByIdentity(const std::string& platform, const std::string& id) {
    return FirstInt(db_.Run(kFindIdentity, {platform, id}));
}

std::optional<std::int64_t> PlayerRepository::FindBySocial(const std::string& fbID) {
    return FirstInt(db_.Run(kFindSocial, {fbID}));
}

bool PlayerRepository::Exists(std::int64_t uuid) { return !db_.Run(kExists, {uuid}).rows.empty(); }

std::optional<PlayerRecord> PlayerRepository::Load(std::int64_t uuid) {
    auto r = db_.Run(kLoad, {uuid});
    if (r.rows.empty()) return std::nullopt;
    const Row& row = r.rows[0];
    PlayerRecord p;
    p.uuid = row.Int(0);
    p.fbID = row.Text(1);
    p.userName = row.Text(2);
    p.gold = static_cast<std::int32_t>(row.Int(3));
    p.normalBestScore = static_cast<std::int32_t>(row.Int(4));
    p.arcadeBestScore = static_cast<std::int32_t>(row.Int(5));
    p.backCount = static_cast<std::int32_t>(row.Int(6));
    p.hammerCount = static_cast<std::int32_t>(row.Int(7));
    p.bombCount = static_cast<std::int32_t>(row.Int(8));
    p.colorBombCount = static_cast<std::int32_t>(row.Int(9));
    p.timeLastLogin = row.Text(10);
    p.timeFirstLoginNewDate = row.Text(11);
    // The most recently linked identity of each platform wins.
    for (const auto& id : db_.Run(kIdentitiesOf, {uuid}).rows) {
        const std::string platform = id.Text(0);
        if (platform == "IOS")
            p.iosID = id.Text(1);
        else if (platform == "ANDROID")
            p.androidID = id.Text(1);
    }
    return p;
}

// The one time fills last login, first login of the day and creation, so a first start already
// counts as a login and needs no RecordLogin.
void PlayerRepository::Insert(const NewPlayer& p) {
    db_.Run(kInsert, {p.uuid, p.name, p.deviceModel, p.now, p.now, p.now});
}

bool PlayerRepository::AddIdentity(const std::string& platform, const std::string& id, std::int64_t uuid,
                                   std::int64_t now) {
    return db_.Run(kAddIdentity, {platform, id, uuid, now}).changed == 1;
}

// The parameter order differs from the signature: the new owner comes first and the old one last,
// for the WHERE clause.
void PlayerRepository::MoveIdentities(std::int64_t from, std::int64_t to, std::int64_t now) {
    db_.Run(kMoveIdentities, {to, now, from});
}

void PlayerRepository::RecordLogin(std::int64_t uuid, const std::string& last, const std::string& firstOfDay,
                                   const std::string& deviceModel) {
    // A login that names no device model keeps the one known.
    if (deviceModel.empty())
        db_.Run(kLoginSameDevice, {last, firstOfDay, uuid});
    else
        db_.Run(kLogin, {last, firstOfDay, deviceModel, uuid});
}

// Both databases also count a row that is set to the value it already had, so false means there is
// no such player.
bool PlayerRepository::SetGold(std::int64_t uuid, std::int32_t gold) {
    return db_.Run(kSetGold, {std::int64_t{gold}, uuid}).changed == 1;
}

bool PlayerRepository::SetName(std::int64_t uuid, const std::string& name) {
    return db_.Run(kSetName, {name, uuid}).changed == 1;
}

bool PlayerRepository::SetSocial(std::int64_t uuid, const std::string& fbID) {
    return db_.Run(kSetSocial, {fbID, uuid}).changed == 1;
}

bool PlayerRepository::PostScore(std::int64_t uuid, Mode mode, std::int32_t score, std::int64_t now) {
    const Sql& sql = mode == Mode::Normal ? kPostNormal : kPostArcade;
    // No changed row means either a score that is not higher or an unknown player; only the second
    // returns false.
    if (db_.Run(sql, {std::int64_t{score}, now, uuid, std::int64_t{score}}).changed == 1) return true;
    return Exists(uuid);
}

// The range check adds in 64 bits: 2147483647 plus 1 gives 2147483648, fails BETWEEN and is
// refused, where a 32-bit sum would overflow. With 2 bombs, a delta of -3 gives -1 and is refused
// too.
Change PlayerRepository::AddItems(std::int64_t uuid, Item item, std::int32_t delta) {
    // The value of Item is the index, so the enum and the array must keep the same order: Undo is
    // back_count, TNT is color_bomb_count.
    const Sql& sql = kAddItem[static_cast<int>(item)];
    if (db_.Run(sql, {std::int64_t{delta}, uuid, std::int64_t{delta}}).changed == 1) return Change::Done;
    return Exists(uuid) ? Change::Refused : Change::NoPlayer;
}

bool PlayerRepository::PostVerifiedScore(std::int64_t uuid, Mode mode, std::int32_t score, const std::string& replay,
                                         std::int64_t now) {
    if (!PostScore(uuid, mode, score, now)) return false;
    db_.Run(kKeepReplay, {uuid, std::int64_t{static_cast<int>(mode)}, std::int64_t{score}, replay, now});
    return true;
}

void PlayerRepository::PostDailyScore(std::int64_t uuid, int day, std::int32_t score, const std::string& replay,
                                      std::int64_t now) {
    db_.Run(kKeepDaily, {uuid, std::int64_t{day}, std::int64_t{score}, replay, now});
}

std::vector<RankingEntry> PlayerRepository::TopOfDay(int day, int limit) {
    return Entries(db_.Run(kTopOfDay, {std::int64_t{day}, std::int64_t{limit}}));
}

std::vector<RankingEntry> PlayerRepository::DayAmongSocialIds(int day, const std::string& idsJson) {
    return Entries(db_.Run(db_.dialect() == Dialect::SQLite ? kDayFriendsSqlite : kDayFriendsPostgres,
                           {std::int64_t{day}, idsJson}));
}

std::optional<std::string> PlayerRepository::ReplayOf(std::int64_t uuid, Mode mode, int day) {
    const Result r = mode == Mode::Daily ? db_.Run(kDailyReplay, {uuid, std::int64_t{day}})
                                         : db_.Run(kBestReplay, {uuid, std::int64_t{static_cast<int>(mode)}});
    if (r.rows.empty() || r.rows[0].Text(0).empty()) return std::nullopt;
    return r.rows[0].Text(0);
}

std::vector<RankingEntry> PlayerRepository::Top(Mode mode, int limit) {
    return Entries(db_.Run(kTop, {std::int64_t{static_cast<int>(mode)}, std::int64_t{limit}}));
}

// The two forms differ only in how the array is expanded. Ids that match no player simply add no
// row.
std::vector<RankingEntry> PlayerRepository::AmongSocialIds(const std::string& idsJson) {
    return Entries(db_.Run(db_.dialect() == Dialect::SQLite ? kFriendsSqlite : kFriendsPostgres, {idsJson}));
}

}  // namespace marblix_service
