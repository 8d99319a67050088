#include "service/player_json.hpp"

#include "service/player_data_json.hpp"
#include "service/answer_json.hpp"

namespace marblix {

std::optional<PlayerJSON> PlayerJSON::FromJson(std::string_view text, std::string* error) {
    const auto doc = answer_json::Object(text, error);
    if (!doc) return std::nullopt;
    PlayerJSON answer;
    if (!answer_json::ReadRespond(*doc, answer.respond, error)) return std::nullopt;
    const auto it = doc->find("playerData");
    if (it == doc->end() || it->is_null()) return answer;
    if (!it->is_object()) {
        if (error) *error = "member \"playerData\" has the wrong type";
        return std::nullopt;
    }
    PlayerData record;
    if (!ReadPlayerData(*it, record, /*strict=*/true, error)) return std::nullopt;
    if (const auto token = doc->find("token"); token != doc->end() && token->is_string() && !token->empty())
        record.token = token->get<std::string>();
    answer.playerData = std::move(record);
    return answer;
}

}  // namespace marblix
