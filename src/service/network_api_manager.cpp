#include "service/network_api_manager.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/handle.hpp"
#include "platform/sys/log.hpp"
#include "service/base_json.hpp"
#include "service/game_error_code.hpp"
#include "service/game_request.hpp"
#include "service/player_json.hpp"
#include "service/ranking_json.hpp"
#include "service/replay_json.hpp"
#include "service/respond_checker.hpp"
#include "service/secret_params.hpp"
#include "platform/sys/device.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {

using Done = NetworkApiManager::Done;

bool SaysUnauthorised(const std::string& answer) {
    const auto doc = nlohmann::json::parse(answer, nullptr, false);
    return doc.is_object() && doc.value("respond", -1) == GameErrorCode::FAILED &&
           doc.value("error", std::string()) == "unauthorised";
}

// The parameters with the player's token right after the uuid (none while no token is known).
HttpParams WithToken(const HttpParams& params, const std::string& token) {
    if (token.empty()) return params;
    HttpParams out;
    for (const auto& [key, value] : params) {
        out.Add(key, value);
        if (key == "uuid") out.Add(kTokenParam, token);
    }
    return out;
}

// What happens around one call: a transport failure, the end however it ended, and a refusal of
// the operation itself (result 0, other than "unauthorised").
struct Outcome {
    Done onFailed, onSettled, onRefused;
};

// One POST with the pipeline's checks: onOk for result 1 only. A call naming a player (uuid not 0)
// carries its token; answered "unauthorised" it identifies again and is sent once more.
template <class Answer>
void Call(const engine::Handle<NetworkApiManager>& client, const char* path, std::int64_t uuid, HttpParams params,
          std::function<void(const Answer&)> onOk, Outcome outcome, bool again = false) {
    NetworkApiManager* api = client.Get();
    HttpParams sent = uuid != 0 && api ? WithToken(params, api->TokenFor(uuid)) : params;
    GameRequest::Request(
        path, HttpMehod::POST, std::move(sent),
        [client, path, uuid, params, onOk, outcome, again](URLRequest& request) {
            const bool unauthorised = uuid != 0 && SaysUnauthorised(request.respondText);
            if (unauthorised && !again) {
                if (NetworkApiManager* a = client.Get()) {
                    engine::Log::Info(std::string("[NetworkApiManager] ") + path +
                                      " ---> unauthorised, identifying again");
                    a->IdentifyAgain(
                        uuid,
                        [client, path, uuid, params, onOk, outcome] {
                            Call<Answer>(client, path, uuid, params, onOk, outcome, true);
                        },
                        outcome.onSettled);
                    return;
                }
            }
            RespondChecker::Validate<Answer>(request, [&](std::int32_t code, const Answer& answer) {
                if (code == GameErrorCode::OK && onOk) onOk(answer);
                if (code == GameErrorCode::FAILED && !unauthorised && outcome.onRefused) outcome.onRefused();
            });
            if (outcome.onSettled) outcome.onSettled();
        },
        [outcome](URLRequest&) {
            if (outcome.onFailed) outcome.onFailed();
            if (outcome.onSettled) outcome.onSettled();
        },
        GameRequest::Mode::Normal);
}

// For the operations a screen waits on: onFailed for every end but a confirmed answer (a transport
// failure, a refusal, a garbled text), so the screen can always say what happened.
template <class Answer>
void CallAwaited(const engine::Handle<NetworkApiManager>& client, const char* path, std::int64_t uuid,
                 HttpParams params, std::function<void(const Answer&)> onOk, Done onFailed) {
    auto confirmed = std::make_shared<bool>(false);
    Call<Answer>(client, path, uuid, std::move(params),
                 [confirmed, onOk = std::move(onOk)](const Answer& answer) {
                     *confirmed = true;
                     if (onOk) onOk(answer);
                 },
                 {nullptr, [confirmed, onFailed = std::move(onFailed)] {
                      if (!*confirmed && onFailed) onFailed();
                  }});
}

// A confirmed answer that should carry the record and does not is a failure of that operation. A
// token that comes with the record is kept for the calls that follow.
std::function<void(const PlayerJSON&)> WithRecord(const engine::Handle<NetworkApiManager>& client, const char* path,
                                                  NetworkApiManager::GotPlayer onSuccess,
                                                  NetworkApiManager::Done onFailed) {
    return [client, path, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const PlayerJSON& answer) {
        if (!answer.playerData) {
            engine::Log::Error(std::string("[NetworkApiManager] ") + path + " ---> answer without playerData");
            if (onFailed) onFailed();
            return;
        }
        if (answer.playerData->token)
            if (NetworkApiManager* api = client.Get())
                api->KnowToken(answer.playerData->uuid, *answer.playerData->token);
        if (onSuccess) onSuccess(*answer.playerData);
    };
}

// Call has already checked the result code, so the answer itself can be dropped.
std::function<void(const BaseJSON&)> Confirmed(NetworkApiManager::Done onSuccess) {
    return [onSuccess = std::move(onSuccess)](const BaseJSON&) {
        if (onSuccess) onSuccess();
    };
}

HttpParams ItemParams(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count, const std::string& requestId_) {
    return {{"uuid", uuid_},
            {"itemID", std::int64_t{static_cast<int>(itemID_)}},
            {"count", std::int64_t{count}},
            {"requestId", requestId_}};
}

}  // namespace

void NetworkApiManager::Awake() { KeepAcrossScenes(*this); }

void NetworkApiManager::CheckIdentify(const std::string& id_, const std::string& platform_, const std::string& name_,
                                      const std::string& deviceModel_, GotPlayer onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_CheckIdentify";
    Call<PlayerJSON>(this, path, 0,
                     {{"id", id_}, {"platform", platform_}, {"name", name_}, {"deviceModel", deviceModel_}},
                     WithRecord(this, path, std::move(onSuccess_), onFailed_), {onFailed_});
}

void NetworkApiManager::IdentifyAgain(std::int64_t uuid_, Done then_, Done otherwise_) {
    if (!_record) {
        if (otherwise_) otherwise_();
        return;
    }
    const auto [id, platform, name] = _record->ServiceIdentity();
    // Only the same player's token will do: an identity that now names someone else sends nothing more.
    auto renewed = std::make_shared<bool>(false);
    auto kept = [self = engine::Handle<NetworkApiManager>(this), uuid_, renewed, then_](const PlayerData& received) {
        if (received.uuid != uuid_ || !received.token) return;
        *renewed = true;
        if (ServiceRecord* record = self ? self->_record : nullptr) record->KeepToken(uuid_, *received.token);
        if (then_) then_();
    };
    constexpr const char* path = "CL_CheckIdentify";
    Call<PlayerJSON>(
        this, path, 0,
        {{"id", id}, {"platform", platform}, {"name", name}, {"deviceModel", engine::Device::deviceModel()}},
        WithRecord(this, path, kept, nullptr), {nullptr, [renewed, otherwise_] {
                                                    if (!*renewed && otherwise_) otherwise_();
                                                }});
}

void NetworkApiManager::SyncFacebookID(std::int64_t uuid_, const std::string& fbID_, const std::string& name_,
                                       const std::string& accessToken_, Done onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_FaceBookConnect";
    // The player waits on a link: a refusal (a social id the network does not confirm, a graph out of
    // reach) ends the wait like a failure of the transfer.
    auto merge = [self = engine::Handle<NetworkApiManager>(this),
                  onSuccess_ = std::move(onSuccess_)](const PlayerData& record) {
        if (ServiceRecord* live = self ? self->_record : nullptr) live->SyncPlayerData(record);
        if (onSuccess_) onSuccess_();
    };
    CallAwaited<PlayerJSON>(this, path, uuid_,
                            {{"uuid", uuid_}, {"facebookID", fbID_}, {"name", name_}, {"accessToken", accessToken_}},
                            WithRecord(this, path, std::move(merge), onFailed_), onFailed_);
}

void NetworkApiManager::GetDataPlayerByUUID(std::int64_t uuid_, GotPlayer onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_GetDataPlayerByUUID";
    Call<PlayerJSON>(this, path, uuid_, {{"uuid", uuid_}}, WithRecord(this, path, std::move(onSuccess_), onFailed_),
                     {onFailed_});
}

void NetworkApiManager::PostScore(std::int64_t uuid_, std::int32_t score_, std::int32_t mode_,
                                  const std::string& replay_, Done onSuccess_, Done onSettled_, Done onRefused_) {
    if (uuid_ == 0) return;
    HttpParams params{{"uuid", uuid_}, {"bestScore", std::int64_t{score_}}, {"mode", std::int64_t{mode_}}};
    if (!replay_.empty()) params.Add("replay", replay_);
    Call<BaseJSON>(this, "CL_PostScore", uuid_, std::move(params), Confirmed(std::move(onSuccess_)),
                   {nullptr, std::move(onSettled_), std::move(onRefused_)});
}

void NetworkApiManager::ChangeUserName(std::int64_t uuid_, const std::string& userName, Done onSuccess_) {
    if (uuid_ == 0) return;
    Call<BaseJSON>(this, "CL_ChangeUserName", uuid_, {{"uuid", uuid_}, {"userName", userName}},
                   Confirmed(std::move(onSuccess_)), {});
}

void NetworkApiManager::UpdateCoin(std::int64_t uuid_, std::int32_t coin_, const std::string& requestId_,
                                   Done onSuccess_, Done onSettled_, Done onRefused_) {
    Call<BaseJSON>(this, "CL_SynsCoin", uuid_,
                   {{"uuid", uuid_}, {"gold", std::int64_t{coin_}}, {"requestId", requestId_}},
                   Confirmed(std::move(onSuccess_)), {nullptr, std::move(onSettled_), std::move(onRefused_)});
}

void NetworkApiManager::UseItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count,
                                const std::string& requestId_, Done onSuccess_, Done onSettled_, Done onRefused_) {
    Call<BaseJSON>(this, "CL_UseItem", uuid_, ItemParams(uuid_, itemID_, count, requestId_),
                   Confirmed(std::move(onSuccess_)), {nullptr, std::move(onSettled_), std::move(onRefused_)});
}

void NetworkApiManager::BuyItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count,
                                const std::string& requestId_, Done onSuccess_, Done onSettled_, Done onRefused_) {
    Call<BaseJSON>(this, "CL_BuyItem", uuid_, ItemParams(uuid_, itemID_, count, requestId_),
                   Confirmed(std::move(onSuccess_)), {nullptr, std::move(onSettled_), std::move(onRefused_)});
}

void NetworkApiManager::GetRanking(const std::vector<std::string>& friends, GotRanking onSuccess_, Done onFailed_) {
    CallAwaited<RankingJSON>(
        this, "CL_GetRanking", 0, {{"listFriends", FriendsParameter(friends)}},
        [onSuccess_ = std::move(onSuccess_)](const RankingJSON& answer) {
            if (onSuccess_) onSuccess_(answer);
        },
        std::move(onFailed_));
}

void NetworkApiManager::GetReplay(std::int64_t uuid_, int mode_, int day_, GotReplay onSuccess_, Done onFailed_) {
    // Public, as the rankings: no token goes with it (the uuid is another player's).
    HttpParams params{{"uuid", uuid_}, {"mode", std::int64_t{mode_}}};
    if (mode_ == 2 && day_ > 0) params.Add("day", std::int64_t{day_});
    CallAwaited<ReplayJSON>(
        this, "CL_GetReplay", 0, std::move(params),
        [onSuccess_ = std::move(onSuccess_)](const ReplayJSON& answer) {
            if (onSuccess_) onSuccess_(answer);
        },
        std::move(onFailed_));
}

void NetworkApiManager::PushNotification(Done onSuccess_) {
    std::int64_t uuid = 0;
    if (const PlayerData* live = _record ? _record->LiveRecord() : nullptr) uuid = live->uuid;
    Call<BaseJSON>(this, "CL_PushNotification", uuid, {{"uuid", uuid}}, Confirmed(std::move(onSuccess_)), {});
}

std::string NetworkApiManager::TokenFor(std::int64_t uuid_) const {
    if (const PlayerData* live = _record ? _record->LiveRecord() : nullptr; live && live->uuid == uuid_ && live->token)
        return *live->token;
    const auto it = _answeredTokens.find(uuid_);
    return it == _answeredTokens.end() ? std::string() : it->second;
}

void NetworkApiManager::KnowToken(std::int64_t uuid_, const std::string& token_) { _answeredTokens[uuid_] = token_; }

// The ids 12 and 7 become ["12","7"] without spaces, and an empty list becomes [], so the
// parameter is valid JSON even with no friends.
std::string NetworkApiManager::FriendsParameter(const std::vector<std::string>& friends) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& id : friends) list.push_back(id);
    // An id that is not UTF-8 still gives valid JSON.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace marblix
