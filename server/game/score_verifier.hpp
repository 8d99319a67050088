#pragma once
// Whether a posted score is what its replay gives: the replay is played again with the game's own
// rules (marblix_rules, never the engine), within the size and turn limits, checked before it runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/player_repository.hpp"

namespace marblix_service {

// Nothing when the replay is a legal game of the mode that ends on the score; otherwise why not,
// in words for the log (never the replay itself).
std::optional<std::string> RefuseScore(std::int32_t score, Mode mode, std::string_view replay);

}  // namespace marblix_service
