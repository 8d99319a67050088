#pragma once
// The player record as the game reads it, and the entries of a ranking list.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace marblix_service {

struct PlayerRecord {
    std::int64_t uuid = 0;
    std::string iosID, androidID, fbID, userName;
    std::int32_t gold = 0, normalBestScore = 0, arcadeBestScore = 0;
    std::int32_t backCount = 0, hammerCount = 0, bombCount = 0, colorBombCount = 0;
    std::string timeLastLogin, timeFirstLoginNewDate;
};

struct RankingEntry {
    std::int64_t uuid = 0;
    std::string fbID, name;
    std::int32_t bestScore = 0;
};

nlohmann::json ToJson(const PlayerRecord& p);
nlohmann::json ToJson(const std::vector<RankingEntry>& list);

}  // namespace marblix_service
