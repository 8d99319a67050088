#pragma once
// The answer of CL_GetReplay: the replay behind a ranking row, and for the daily board its day.
#include <optional>
#include <string>
#include <string_view>

#include "service/base_json.hpp"

namespace marblix {

struct ReplayJSON : BaseJSON {
    std::string replay;
    int day = 0;

    // As BaseJSON::FromJson.
    static std::optional<ReplayJSON> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace marblix
