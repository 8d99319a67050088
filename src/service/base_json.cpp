/*
 * Reads an answer that carries only a result code: the text must parse to a JSON object, then
 * yield `respond`.
 */
#include "service/base_json.hpp"

#include "service/answer_json.hpp"

namespace marblix {

std::optional<BaseJSON> BaseJSON::FromJson(std::string_view text, std::string* error) {
    const auto doc = answer_json::Object(text, error);
    if (!doc) return std::nullopt;
    BaseJSON answer;
    if (!answer_json::ReadRespond(*doc, answer.respond, error)) return std::nullopt;
    return answer;
}

}  // namespace marblix
