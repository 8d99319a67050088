#pragma once
// Parsing an answer's text into a JSON object, shared by the answer readers. Brings in the JSON
// library: include from .cpp files only.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "service/json_member_reader.hpp"

namespace marblix::answer_json {

// The text as a JSON object, or none with the reason.
inline std::optional<nlohmann::json> Object(std::string_view text, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const char* why = nullptr;
    if (doc.is_discarded())
        why = text.empty() ? "empty answer" : "the answer is not JSON";
    else if (!doc.is_object())
        why = "the answer is not a JSON object";
    if (!why) return doc;
    if (error) *error = why;
    return std::nullopt;
}

// `respond` and nothing else.
inline bool ReadRespond(const nlohmann::json& doc, std::int32_t& respond, std::string* error) {
    return json_read::Accept(json_read::Member(doc, "respond", respond), "respond", error);
}

}  // namespace marblix::answer_json
