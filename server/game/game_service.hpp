#pragma once
// The game's operations on players: identify, read and change the record, link a social id, rank.
// Arguments arrive checked (see http/form_reader.hpp); each answer is the JSON the game reads, with
// `respond` 1 when the operation took place and 0 when it was refused (unknown player, not enough
// items), so that nothing is half done.
//
// Trust: identifying answers, beside the record, the player's `token`, a secret the service keeps
// only as a hash. Every operation on a player needs the caller's uuid and that token, else it is
// refused with "error":"unauthorised" and changes nothing; the rankings need none. A social link
// takes the account the social graph names for the caller's access token. A change that adds or
// takes items carries a request id: the same id again answers the first answer and applies nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "db/storage.hpp"
#include "game/player_repository.hpp"
#include "game/social_graph.hpp"

namespace marblix_service {

enum Respond { kFailed = 0, kOK = 1, kGeneralError = 2 };

// The texts of the member "error" beside `respond` in a refusal.
inline constexpr const char* kUnauthorised = "unauthorised";                        // respond 0
inline constexpr const char* kSocialMismatch = "social_mismatch";                   // respond 0
inline constexpr const char* kSocialTokenRefused = "social_token_refused";          // respond 0
inline constexpr const char* kSocialGraphUnavailable = "social_graph_unavailable";  // respond 2
inline constexpr const char* kRequestIdRequired = "request_id_required";            // respond 0
inline constexpr const char* kReplayRequired = "replay_required";                   // respond 0
inline constexpr const char* kNoReplay = "no_replay";                               // respond 0
inline constexpr const char* kReplayRefused = "replay_refused";                     // respond 0

// Who asks: the player's uuid and the token identifying gave it.
struct Caller {
    std::int64_t uuid = 0;
    std::string token;
};

class GameService {
public:
    using MicrosClock = std::function<std::int64_t()>;
    // Without a graph, social links are answered kSocialGraphUnavailable.
    explicit GameService(Storage& storage, std::shared_ptr<SocialGraph> graph = {}, MicrosClock clock = {});

    nlohmann::json CheckIdentify(const std::string& id, const std::string& platform, const std::string& name,
                                 const std::string& deviceModel);
    nlohmann::json GetDataPlayerByUUID(const Caller& caller);
    // facebookID, when not empty, must be the account the graph names for accessToken.
    nlohmann::json FaceBookConnect(const Caller& caller, const std::string& accessToken, const std::string& facebookID,
                                   const std::string& name);
    // Kept only when replay, played again by the rules, is a legal game of the mode ending on
    // bestScore (an Arcade one within its clock); else refused with kReplayRequired (none sent) or
    // kReplayRefused and a member "reason" saying why. The refusal is logged with its reason.
    nlohmann::json PostScore(const Caller& caller, std::int32_t bestScore, Mode mode, const std::string& replay);
    // The development graph's own players: their scores are ranked without a replay.
    nlohmann::json PostDevelopmentScore(const Caller& caller, std::int32_t bestScore, Mode mode);
    nlohmann::json ChangeUserName(const Caller& caller, const std::string& userName);
    // A balance, not a change, so a request id is optional; with one, the balance is set once.
    nlohmann::json SynsCoin(const Caller& caller, const std::string& requestId, std::int32_t gold);
    nlohmann::json UseItem(const Caller& caller, const std::string& requestId, Item item, std::int32_t count);
    nlohmann::json BuyItem(const Caller& caller, const std::string& requestId, Item item, std::int32_t count);
    // Beside the lists of the modes' best, the day's board (UTC, by the service's clock): its best
    // (dailyRankingList) and the friends' of the day (dailyFbRankingList), and which day it is.
    nlohmann::json GetRanking(const std::vector<std::string>& friends);
    // The replay behind a ranking row: the player's ranked best of the mode, or of a day's board
    // (today when no day is given); kNoReplay when there is none to watch. Public, as the rankings.
    nlohmann::json GetReplay(std::int64_t uuid, Mode mode, std::optional<int> day);
    nlohmann::json PushNotification(const Caller& caller);

    static constexpr int kRankingSize = 100;

private:
    nlohmann::json ChangeItems(const Caller& caller, const std::string& requestId, Item item, std::int32_t delta);
    // Runs `change` once per request id of the player (none given: every time); a repeated id answers
    // the first answer. Inside the caller's transaction.
    nlohmann::json Once(Connection& db, const Caller& caller, const std::string& requestId,
                        const std::function<nlohmann::json()>& change);
    // Runs `change` in a write transaction when the caller proves to be the player; answers its answer.
    nlohmann::json AsPlayer(const Caller& caller, const std::function<nlohmann::json(Connection&)>& change);
    nlohmann::json LinkSocial(const Caller& caller, const std::string& socialId, const std::string& name);
    void Login(PlayerRepository& players, PlayerRecord& p, const std::string& deviceModel);

    Storage& storage_;
    std::shared_ptr<SocialGraph> graph_;
    MicrosClock clock_;
};

// Display time of the service's clock, "YYYY-MM-DD HH:MM:SS" in UTC.
std::string FormatUtc(std::int64_t micros);

}  // namespace marblix_service
