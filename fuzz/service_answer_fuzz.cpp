// The game service's answer readers on any text (what a hostile or broken service could send): each
// either reads a record or refuses with a reason; a record read, written back as the service would
// send it, reads as the same record.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz_check.hpp"
#include "service/base_json.hpp"
#include "service/player_json.hpp"
#include "service/ranking_json.hpp"

using namespace marblix;

namespace {

// An absent value becomes JSON null, not an empty string, so a missing name and an empty one stay
// different in the answer written back.
nlohmann::json Text(const std::optional<std::string>& s) { return s ? nlohmann::json(*s) : nlohmann::json(nullptr); }

// Starts from array() because a default json value is null: an empty list must go out as [] and
// not as null.
nlohmann::json Rows(const std::vector<RankingData>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : rows)
        list.push_back({{"uuid", r.uuid}, {"fbID", Text(r.fbID)}, {"name", Text(r.name)}, {"bestScore", r.bestScore}});
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;

    // The error text is the second witness of each read: empty must mean a record came back, and
    // filled must mean none did.
    auto base = BaseJSON::FromJson(text, &error);
    fuzz::Check(base.has_value() == error.empty(), "base: a record or a reason");
    if (base) {
        auto again = BaseJSON::FromJson(nlohmann::json{{"respond", base->respond}}.dump());
        fuzz::Check(again && again->respond == base->respond, "base: respond survives");
    }

    // Emptied before the next reader, since a reason left by the base reader would look like a
    // failure of this one.
    error.clear();
    auto player = PlayerJSON::FromJson(text, &error);
    fuzz::Check(player.has_value() == error.empty(), "player: a record or a reason");
    if (player) {
        // The player reader may not accept a text the base reader refuses, and both must take the
        // same respond from it.
        fuzz::Check(base && base->respond == player->respond, "player: the same respond as the base reader");
        nlohmann::json doc = {{"respond", player->respond}};
        // The record's own JSON text is parsed first so that it nests as an object; assigned as it
        // is, it would become one quoted string. No record becomes null.
        doc["playerData"] = player->playerData ? nlohmann::json::parse(player->playerData->ToJson()) : nullptr;
        // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
        // character, where the default handler would make dump throw. The -1 keeps the text on one
        // line.
        auto again = PlayerJSON::FromJson(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        fuzz::Check(again.has_value(), "player: a written answer reads back");
        fuzz::Check(again->playerData == player->playerData, "player: the record survives");
    }

    error.clear();
    auto ranking = RankingJSON::FromJson(text, &error);
    fuzz::Check(ranking.has_value() == error.empty(), "ranking: a record or a reason");
    if (ranking) {
        nlohmann::json doc = {{"respond", ranking->respond},
                              {"fbRankingList", Rows(ranking->fbRankingList)},
                              {"arcadeRankingList", Rows(ranking->arcadeRankingList)},
                              {"normalRankingList", Rows(ranking->normalRankingList)}};
        auto again = RankingJSON::FromJson(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        fuzz::Check(again.has_value(), "ranking: a written answer reads back");
        // Vector equality compares length and position, so a lost, added or swapped row fails the
        // check.
        fuzz::Check(again->fbRankingList == ranking->fbRankingList &&
                        again->arcadeRankingList == ranking->arcadeRankingList &&
                        again->normalRankingList == ranking->normalRankingList,
                    "ranking: every row survives in order");
    }
    return 0;
}
