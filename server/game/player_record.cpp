#include "game/player_record.hpp"

#include <nlohmann/json.hpp>

namespace marblix_service {

nlohmann::json ToJson(const PlayerRecord& p) {
    // nlohmann keeps member order only with ordered_json; the game reads by name, so order is free.
    // The device id is a credential of identification: no answer shows it.
    return {
        {"uuid", p.uuid},
        {"iosID", p.iosID},
        {"androidID", p.androidID},
        {"fbID", p.fbID},
        {"userName", p.userName},
        {"gold", p.gold},
        {"normalBestScore", p.normalBestScore},
        {"arcadeBestScore", p.arcadeBestScore},
        {"backCount", p.backCount},
        {"hammerCount", p.hammerCount},
        {"bombCount", p.bombCount},
        {"colorBombCount", p.colorBombCount},
        {"timeLastLogin", p.timeLastLogin},
        {"timeFirstLoginNewDate", p.timeFirstLoginNewDate},
    };
}

nlohmann::json ToJson(const std::vector<RankingEntry>& list) {
    // Starting from an explicit array makes an empty ranking come out as [] and not as null.
    auto out = nlohmann::json::array();
    for (const auto& e : list)
        out.push_back({{"uuid", e.uuid}, {"fbID", e.fbID}, {"name", e.name}, {"bestScore", e.bestScore}});
    return out;
}

}  // namespace marblix_service
