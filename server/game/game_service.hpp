#pragma once
// The game's operations on players: identify, read and change the record, link a social id, rank.
// Arguments arrive checked (see http/form_reader.hpp); each answer is the JSON the game reads, with
// `respond` 1 when the operation took place and 0 when it was refused (unknown player, not enough
// items), so that nothing is half done.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "db/storage.hpp"
#include "game/player_repository.hpp"

namespace marblix_service {

enum Respond { kFailed = 0, kOK = 1, kGeneralError = 2 };

class GameService {
public:
    using MicrosClock = std::function<std::int64_t()>;
    explicit GameService(Storage& storage, MicrosClock clock = {});

    nlohmann::json CheckIdentify(const std::string& id, const std::string& platform, const std::string& name,
                                 const std::string& deviceModel);
    nlohmann::json GetDataPlayerByUUID(std::int64_t uuid);
    nlohmann::json FaceBookConnect(std::int64_t uuid, const std::string& facebookID, const std::string& name);
    nlohmann::json PostScore(std::int64_t uuid, std::int32_t bestScore, Mode mode);
    nlohmann::json ChangeUserName(std::int64_t uuid, const std::string& userName);
    nlohmann::json SynsCoin(std::int64_t uuid, std::int32_t gold);
    nlohmann::json UseItem(std::int64_t uuid, Item item, std::int32_t count);
    nlohmann::json BuyItem(std::int64_t uuid, Item item, std::int32_t count);
    nlohmann::json GetRanking(const std::vector<std::string>& friends);
    nlohmann::json PushNotification(std::int64_t uuid);

    static constexpr int kRankingSize = 100;

private:
    nlohmann::json ChangeItems(std::int64_t uuid, Item item, std::int32_t delta);
    void Login(PlayerRepository& players, PlayerRecord& p, const std::string& deviceModel);

    Storage& storage_;
    MicrosClock clock_;
};

// Display time of the service's clock, "YYYY-MM-DD HH:MM:SS" in UTC.
std::string FormatUtc(std::int64_t micros);

}  // namespace marblix_service
