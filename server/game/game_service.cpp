#include "game/game_service.hpp"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "game/applied_requests.hpp"
#include "game/player_tokens.hpp"
#include "game/score_verifier.hpp"
#include "game/secrets.hpp"
#include "log.hpp"

namespace marblix_service {

namespace {

// Wall-clock time: it follows adjustments of the system clock, so a later call may return a
// smaller value.
std::int64_t SystemMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

nlohmann::json Answer(int respond) { return {{"respond", respond}}; }

nlohmann::json Refusal(const char* error, int respond = kFailed) { return {{"respond", respond}, {"error", error}}; }

nlohmann::json PlayerAnswer(const PlayerRecord& p) { return {{"respond", kOK}, {"playerData", ToJson(p)}}; }

// The record with the secret that lets its holder act as that player.
nlohmann::json PlayerAnswer(const PlayerRecord& p, const std::string& token) {
    auto answer = PlayerAnswer(p);
    answer["token"] = token;
    return answer;
}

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

GameService::GameService(Storage& storage, std::shared_ptr<SocialGraph> graph, MicrosClock clock)
    : storage_(storage), graph_(std::move(graph)), clock_(clock ? std::move(clock) : MicrosClock(SystemMicros)) {}

nlohmann::json GameService::AsPlayer(const Caller& caller, const std::function<nlohmann::json(Connection&)>& change) {
    nlohmann::json answer;
    storage_.Write([&](Connection& db) {
        answer = PlayerTokens(db).Valid(caller.uuid, caller.token) ? change(db) : Refusal(kUnauthorised);
    });
    return answer;
}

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
    std::string token;
    storage_.Write([&](Connection& db) {
        PlayerRepository players(db);
        const std::int64_t now = clock_();
        auto uuid = players.FindByIdentity(platform, id);
        if (!uuid) {
            NewPlayer fresh{NewUuid(), name.empty() ? "None" : name, deviceModel, FormatUtc(now)};
            players.Insert(fresh);  // a taken uuid is a conflict: the work runs again with another
            // Two first starts of one device at once: the one that links second starts over and finds it.
            if (!players.AddIdentity(platform, id, fresh.uuid, now)) throw ConflictError("identity taken");
            record = *players.Load(fresh.uuid);
        } else {
            record = *players.Load(*uuid);
            Login(players, record, deviceModel);
        }
        // Only the hash is kept, so a device that identifies again gets a fresh secret.
        token = PlayerTokens(db).Issue(record.uuid, now);
    });
    return PlayerAnswer(record, token);
}

nlohmann::json GameService::GetDataPlayerByUUID(const Caller& caller) {
    return AsPlayer(caller, [&](Connection& db) {
        PlayerRepository players(db);
        auto record = players.Load(caller.uuid);
        if (!record) return Answer(kFailed);
        Login(players, *record, "");
        return PlayerAnswer(*record);
    });
}

nlohmann::json GameService::FaceBookConnect(const Caller& caller, const std::string& accessToken,
                                            const std::string& facebookID, const std::string& name) {
    // Strangers do not get the graph asked on their behalf.
    bool known = false;
    storage_.Read([&](Connection& db) { known = PlayerTokens(db).Valid(caller.uuid, caller.token); });
    if (!known) return Refusal(kUnauthorised);
    if (!graph_) return Refusal(kSocialGraphUnavailable, kGeneralError);
    if (accessToken.empty()) return Refusal(kSocialTokenRefused);
    const SocialViewer viewer = graph_->Viewer(accessToken);
    if (viewer.kind == SocialViewer::Kind::Refused) return Refusal(kSocialTokenRefused);
    if (viewer.kind != SocialViewer::Kind::Known) return Refusal(kSocialGraphUnavailable, kGeneralError);
    if (!facebookID.empty() && facebookID != viewer.id) return Refusal(kSocialMismatch);
    return LinkSocial(caller, viewer.id, name);
}

nlohmann::json GameService::LinkSocial(const Caller& caller, const std::string& socialId, const std::string& name) {
    return AsPlayer(caller, [&](Connection& db) {
        PlayerRepository players(db);
        const std::int64_t now = clock_();
        auto linked = players.FindBySocial(socialId);
        std::optional<PlayerRecord> record;
        if (linked && *linked != caller.uuid) {
            // The account already belongs to a player: this device adopts that player, and the
            // device's identities follow, so the next first start finds it too. The record left
            // behind keeps its values.
            players.MoveIdentities(caller.uuid, *linked, now);
            record = players.Load(*linked);
        } else {
            if (!linked) players.SetSocial(caller.uuid, socialId);  // a concurrent link of the same id conflicts
            record = players.Load(caller.uuid);
            if (record && !name.empty() && IsGeneratedName(record->userName)) {
                players.SetName(caller.uuid, name);
                record->userName = name;
            }
        }
        if (!record) return Answer(kFailed);
        return PlayerAnswer(*record, PlayerTokens(db).Issue(record->uuid, now));
    });
}

nlohmann::json GameService::PostScore(const Caller& caller, std::int32_t bestScore, Mode mode,
                                      const std::string& replay) {
    // The caller is known first; the replay is then played outside the write transaction (its
    // limits bound the work, and no lock is held for it).
    bool known = false;
    storage_.Read([&](Connection& db) { known = PlayerTokens(db).Valid(caller.uuid, caller.token); });
    if (!known) return Refusal(kUnauthorised);
    const ScoreCheck check = CheckScore(bestScore, mode, replay, DayOfMicros(clock_()));
    if (!check.ok()) {
        LogLine("score refused uuid=" + std::to_string(caller.uuid) +
                " mode=" + std::to_string(static_cast<int>(mode)) + " score=" + std::to_string(bestScore) +
                " reason=\"" + check.refusal + "\"");
        nlohmann::json answer = Refusal(replay.empty() ? kReplayRequired : kReplayRefused);
        answer["reason"] = check.refusal;
        return answer;
    }
    return AsPlayer(caller, [&](Connection& db) {
        PlayerRepository players(db);
        if (mode == Mode::Daily) {
            if (!players.Exists(caller.uuid)) return Answer(kFailed);
            players.PostDailyScore(caller.uuid, check.day, bestScore, replay, clock_());
            return Answer(kOK);
        }
        return Answer(players.PostVerifiedScore(caller.uuid, mode, bestScore, replay, clock_()) ? kOK : kFailed);
    });
}

nlohmann::json GameService::PostDevelopmentScore(const Caller& caller, std::int32_t bestScore, Mode mode) {
    return AsPlayer(caller, [&](Connection& db) {
        return Answer(PlayerRepository(db).PostVerifiedScore(caller.uuid, mode, bestScore, "", clock_()) ? kOK
                                                                                                         : kFailed);
    });
}

nlohmann::json GameService::ChangeUserName(const Caller& caller, const std::string& userName) {
    return AsPlayer(caller, [&](Connection& db) {
        return Answer(PlayerRepository(db).SetName(caller.uuid, userName) ? kOK : kFailed);
    });
}

nlohmann::json GameService::SynsCoin(const Caller& caller, const std::string& requestId, std::int32_t gold) {
    return AsPlayer(caller, [&](Connection& db) {
        return Once(db, caller, requestId,
                    [&] { return Answer(PlayerRepository(db).SetGold(caller.uuid, gold) ? kOK : kFailed); });
    });
}

nlohmann::json GameService::Once(Connection& db, const Caller& caller, const std::string& requestId,
                                 const std::function<nlohmann::json()>& change) {
    if (requestId.empty()) return change();
    AppliedRequests applied(db);
    if (auto first = applied.Answered(caller.uuid, requestId)) return nlohmann::json::parse(*first);
    nlohmann::json answer = change();
    // A refusal (too few items) is an answer too: the same request again is refused again.
    applied.Remember(caller.uuid, requestId, answer.dump(), clock_());
    return answer;
}

nlohmann::json GameService::ChangeItems(const Caller& caller, const std::string& requestId, Item item,
                                        std::int32_t delta) {
    return AsPlayer(caller, [&](Connection& db) {
        if (requestId.empty()) return Refusal(kRequestIdRequired);
        return Once(db, caller, requestId, [&] {
            return Answer(PlayerRepository(db).AddItems(caller.uuid, item, delta) == Change::Done ? kOK : kFailed);
        });
    });
}

nlohmann::json GameService::UseItem(const Caller& caller, const std::string& requestId, Item item, std::int32_t count) {
    return ChangeItems(caller, requestId, item, -count);
}

nlohmann::json GameService::BuyItem(const Caller& caller, const std::string& requestId, Item item, std::int32_t count) {
    return ChangeItems(caller, requestId, item, count);
}

nlohmann::json GameService::GetRanking(const std::vector<std::string>& friends) {
    std::vector<RankingEntry> normal, arcade, social, daily, dailySocial;
    // The day's board starts over at midnight UTC by the service's clock.
    const int today = DayOfMicros(clock_());
    storage_.Read([&](Connection& db) {
        PlayerRepository players(db);
        normal = players.Top(Mode::Normal, kRankingSize);
        arcade = players.Top(Mode::Arcade, kRankingSize);
        daily = players.TopOfDay(today, kRankingSize);
        if (!friends.empty()) {
            const std::string ids = nlohmann::json(friends).dump();
            social = players.AmongSocialIds(ids);
            dailySocial = players.DayAmongSocialIds(today, ids);
        }
    });
    return {{"respond", kOK},
            {"fbRankingList", ToJson(social)},
            {"arcadeRankingList", ToJson(arcade)},
            {"normalRankingList", ToJson(normal)},
            {"dailyRankingList", ToJson(daily)},
            {"dailyFbRankingList", ToJson(dailySocial)},
            {"day", today}};
}

nlohmann::json GameService::GetReplay(std::int64_t uuid, Mode mode, std::optional<int> day) {
    std::optional<std::string> replay;
    const int which = day.value_or(DayOfMicros(clock_()));
    storage_.Read([&](Connection& db) { replay = PlayerRepository(db).ReplayOf(uuid, mode, which); });
    if (!replay) return Refusal(kNoReplay);
    nlohmann::json answer = {{"respond", kOK}, {"replay", *replay}};
    if (mode == Mode::Daily) answer["day"] = which;
    return answer;
}

nlohmann::json GameService::PushNotification(const Caller& caller) {
    nlohmann::json answer;
    storage_.Read([&](Connection& db) {
        answer = PlayerTokens(db).Valid(caller.uuid, caller.token) ? Answer(kOK) : Refusal(kUnauthorised);
    });
    return answer;
}

}  // namespace marblix_service
