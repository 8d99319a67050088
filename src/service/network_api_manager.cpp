#include "service/network_api_manager.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/data_manager.hpp"
#include "platform/sys/log.hpp"
#include "service/base_json.hpp"
#include "service/game_error_code.hpp"
#include "service/game_request.hpp"
#include "service/player_json.hpp"
#include "service/ranking_json.hpp"
#include "service/respond_checker.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {

// One POST with the pipeline's checks: onOk for result 1 only, onFailed for a transport failure,
// onSettled after either (and after any other result).
template <class Answer>
void Call(const char* path, HttpParams params, std::function<void(const Answer&)> onOk,
          NetworkApiManager::Done onFailed, NetworkApiManager::Done onSettled = {}) {
    GameRequest::Request(
        path, HttpMehod::POST, std::move(params),
        [onOk = std::move(onOk), onSettled](URLRequest& request) {
            RespondChecker::Validate<Answer>(request, [&](std::int32_t code, const Answer& answer) {
                if (code == GameErrorCode::OK && onOk) onOk(answer);
            });
            if (onSettled) onSettled();
        },
        [onFailed = std::move(onFailed), onSettled](URLRequest&) {
            if (onFailed) onFailed();
            if (onSettled) onSettled();
        },
        GameRequest::Mode::Normal);
}

// For the operations a screen waits on: onFailed for every end but a confirmed answer (a transport
// failure, a refusal, a garbled text), so the screen can always say what happened.
template <class Answer>
void CallAwaited(const char* path, HttpParams params, std::function<void(const Answer&)> onOk,
                 NetworkApiManager::Done onFailed) {
    auto confirmed = std::make_shared<bool>(false);
    Call<Answer>(
        path, std::move(params),
        [confirmed, onOk = std::move(onOk)](const Answer& answer) {
            *confirmed = true;
            if (onOk) onOk(answer);
        },
        nullptr,
        [confirmed, onFailed = std::move(onFailed)] {
            if (!*confirmed && onFailed) onFailed();
        });
}

// A confirmed answer that should carry the record and does not is a failure of that operation.
std::function<void(const PlayerJSON&)> WithRecord(const char* path, NetworkApiManager::GotPlayer onSuccess,
                                                  NetworkApiManager::Done onFailed) {
    return [path, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const PlayerJSON& answer) {
        if (!answer.playerData) {
            engine::Log::Error(std::string("[NetworkApiManager] ") + path + " ---> answer without playerData");
            if (onFailed) onFailed();
            return;
        }
        if (onSuccess) onSuccess(*answer.playerData);
    };
}

std::function<void(const BaseJSON&)> Confirmed(NetworkApiManager::Done onSuccess) {
    return [onSuccess = std::move(onSuccess)](const BaseJSON&) {
        if (onSuccess) onSuccess();
    };
}

HttpParams ItemParams(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count) {
    return {{"uuid", uuid_}, {"itemID", std::int64_t{static_cast<int>(itemID_)}}, {"count", std::int64_t{count}}};
}

}  // namespace

void NetworkApiManager::Awake() { KeepAcrossScenes(*this); }

void NetworkApiManager::CheckIdentify(const std::string& id_, const std::string& platform_, const std::string& name_,
                                      const std::string& deviceModel_, GotPlayer onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_CheckIdentify";
    Call<PlayerJSON>(path, {{"id", id_}, {"platform", platform_}, {"name", name_}, {"deviceModel", deviceModel_}},
                     WithRecord(path, std::move(onSuccess_), onFailed_), onFailed_);
}

void NetworkApiManager::SyncFacebookID(std::int64_t uuid_, const std::string& fbID_, const std::string& name_,
                                       Done onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_FaceBookConnect";
    auto merge = [onSuccess_ = std::move(onSuccess_)](const PlayerData& record) {
        if (DataManager* data = DataManager::instance()) data->SyncPlayerData(record);
        if (onSuccess_) onSuccess_();
    };
    CallAwaited<PlayerJSON>(path, {{"uuid", uuid_}, {"facebookID", fbID_}, {"name", name_}},
                            WithRecord(path, std::move(merge), onFailed_), onFailed_);
}

void NetworkApiManager::GetDataPlayerByUUID(std::int64_t uuid_, GotPlayer onSuccess_, Done onFailed_) {
    constexpr const char* path = "CL_GetDataPlayerByUUID";
    Call<PlayerJSON>(path, {{"uuid", uuid_}}, WithRecord(path, std::move(onSuccess_), onFailed_), onFailed_);
}

void NetworkApiManager::PostScore(std::int64_t uuid_, std::int32_t score_, std::int32_t mode_, Done onSuccess_,
                                  Done onSettled_) {
    if (uuid_ == 0) return;
    Call<BaseJSON>("CL_PostScore",
                   {{"uuid", uuid_}, {"bestScore", std::int64_t{score_}}, {"mode", std::int64_t{mode_}}},
                   Confirmed(std::move(onSuccess_)), nullptr, std::move(onSettled_));
}

void NetworkApiManager::ChangeUserName(std::int64_t uuid_, const std::string& userName, Done onSuccess_) {
    if (uuid_ == 0) return;
    Call<BaseJSON>("CL_ChangeUserName", {{"uuid", uuid_}, {"userName", userName}}, Confirmed(std::move(onSuccess_)),
                   nullptr);
}

void NetworkApiManager::UpdateCoin(std::int64_t uuid_, std::int32_t coin_, Done onSuccess_, Done onSettled_) {
    Call<BaseJSON>("CL_SynsCoin", {{"uuid", uuid_}, {"gold", std::int64_t{coin_}}}, Confirmed(std::move(onSuccess_)),
                   nullptr, std::move(onSettled_));
}

void NetworkApiManager::UseItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count, Done onSuccess_,
                                Done onSettled_) {
    Call<BaseJSON>("CL_UseItem", ItemParams(uuid_, itemID_, count), Confirmed(std::move(onSuccess_)), nullptr,
                   std::move(onSettled_));
}

void NetworkApiManager::BuyItem(std::int64_t uuid_, PowerItemID itemID_, std::int32_t count, Done onSuccess_,
                                Done onSettled_) {
    Call<BaseJSON>("CL_BuyItem", ItemParams(uuid_, itemID_, count), Confirmed(std::move(onSuccess_)), nullptr,
                   std::move(onSettled_));
}

void NetworkApiManager::GetRanking(const std::vector<std::string>& friends, GotRanking onSuccess_, Done onFailed_) {
    CallAwaited<RankingJSON>(
        "CL_GetRanking", {{"listFriends", FriendsParameter(friends)}},
        [onSuccess_ = std::move(onSuccess_)](const RankingJSON& answer) {
            if (onSuccess_) onSuccess_(answer);
        },
        std::move(onFailed_));
}

void NetworkApiManager::PushNotification(Done onSuccess_) {
    std::int64_t uuid = 0;
    if (DataManager* data = DataManager::instance(); data && data->playerData) uuid = data->playerData->uuid;
    Call<BaseJSON>("CL_PushNotification", {{"uuid", uuid}}, Confirmed(std::move(onSuccess_)), nullptr);
}

std::string NetworkApiManager::FriendsParameter(const std::vector<std::string>& friends) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& id : friends) list.push_back(id);
    // An id that is not UTF-8 still gives valid JSON.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace marblix
