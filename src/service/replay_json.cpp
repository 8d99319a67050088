#include "service/replay_json.hpp"

#include "service/answer_json.hpp"

namespace marblix {

std::optional<ReplayJSON> ReplayJSON::FromJson(std::string_view text, std::string* error) {
    const auto doc = answer_json::Object(text, error);
    if (!doc) return std::nullopt;
    ReplayJSON answer;
    std::optional<std::string> replay;
    using json_read::Accept;
    using json_read::Member;
    if (!answer_json::ReadRespond(*doc, answer.respond, error) ||
        !Accept(Member(*doc, "replay", replay), "replay", error) ||
        !Accept(Member(*doc, "day", answer.day), "day", error))
        return std::nullopt;
    answer.replay = replay.value_or("");
    return answer;
}

}  // namespace marblix
