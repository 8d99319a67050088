#include "service/ranking_json.hpp"

#include "service/answer_json.hpp"

namespace marblix {

namespace {

bool ReadRow(const nlohmann::json& row, RankingData& out, std::string* error) {
    if (!row.is_object()) {
        if (error) *error = "a ranking row is not a JSON object";
        return false;
    }
    using json_read::Accept;
    using json_read::Member;
    // The members are read from left to right and && stops at the first one refused, so error
    // names that member.
    return Accept(Member(row, "uuid", out.uuid), "uuid", error) &&
           Accept(Member(row, "fbID", out.fbID), "fbID", error) &&
           Accept(Member(row, "name", out.name), "name", error) &&
           Accept(Member(row, "bestScore", out.bestScore), "bestScore", error);
}

bool ReadList(const nlohmann::json& doc, const char* name, std::vector<RankingData>& out, std::string* error) {
    const auto it = doc.find(name);
    // out stays untouched here, so the list keeps the empty state it was created with.
    if (it == doc.end() || it->is_null()) return true;
    if (!it->is_array()) {
        if (error) *error = std::string("member \"") + name + "\" has the wrong type";
        return false;
    }
    out.reserve(it->size());
    for (const auto& row : *it) {
        RankingData data;
        // Rows before a bad one are already in out, but FromJson then discards the whole answer.
        if (!ReadRow(row, data, error)) return false;
        out.push_back(std::move(data));
    }
    return true;
}

}  // namespace

std::optional<RankingJSON> RankingJSON::FromJson(std::string_view text, std::string* error) {
    const auto doc = answer_json::Object(text, error);
    if (!doc) return std::nullopt;
    RankingJSON answer;
    if (!answer_json::ReadRespond(*doc, answer.respond, error) ||
        !ReadList(*doc, "fbRankingList", answer.fbRankingList, error) ||
        !ReadList(*doc, "arcadeRankingList", answer.arcadeRankingList, error) ||
        !ReadList(*doc, "normalRankingList", answer.normalRankingList, error) ||
        !ReadList(*doc, "dailyRankingList", answer.dailyRankingList, error) ||
        !ReadList(*doc, "dailyFbRankingList", answer.dailyFbRankingList, error))
        return std::nullopt;
    if (const auto day = doc->find("day"); day != doc->end() && day->is_number_integer()) answer.day = day->get<int>();
    return answer;
}

}  // namespace marblix
