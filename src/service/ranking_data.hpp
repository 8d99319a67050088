#pragma once
// One row of a ranking as the service sends it.
#include <cstdint>
#include <optional>
#include <string>

namespace marblix {

struct RankingData {
    std::int64_t uuid = 0;            // the ranked player's service id
    std::optional<std::string> fbID;  // the ranked player's social-network id
    std::optional<std::string> name;
    std::int32_t bestScore = 0;

    bool operator==(const RankingData&) const = default;
};

}  // namespace marblix
