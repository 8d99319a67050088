#pragma once
// The rankings answer: friends, Arcade and Normal, each in the order the service sent it, and the
// daily board's of today (all players and friends) with the service's day.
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
    std::vector<RankingData> dailyRankingList;
    std::vector<RankingData> dailyFbRankingList;
    int day = 0;  // the daily board's UTC day the service ranks (0 from a service without one)

    // As BaseJSON::FromJson; a missing (or null) list reads as empty, a list or row of the wrong
    // shape makes the answer unreadable.
    static std::optional<RankingJSON> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace marblix
