#pragma once
// The rankings answer: friends, Arcade and Normal, each in the order the service sent it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/base_json.hpp"
#include "service/ranking_data.hpp"

namespace marblix {

struct RankingJSON : BaseJSON {
    std::vector<RankingData> fbRankingList;
    std::vector<RankingData> arcadeRankingList;
    std::vector<RankingData> normalRankingList;

    // As BaseJSON::FromJson; a missing (or null) list reads as empty, a list or row of the wrong
    // shape makes the answer unreadable.
    static std::optional<RankingJSON> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace marblix
