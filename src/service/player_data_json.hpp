#pragma once
// The player record's JSON reader on an already parsed object, for answers that carry a record
// inside a larger object. Brings in the JSON library: include from .cpp files only.
#include <nlohmann/json.hpp>
#include <string>

#include "service/player_data.hpp"

namespace marblix {

// Takes the members it knows from `doc` (an object) into `out`; unknown members are ignored and
// missing or null ones keep their default. A member of the wrong type (or an integer out of its
// member's range) is skipped, or, when `strict`, makes the read fail (false, with the reason).
bool ReadPlayerData(const nlohmann::json& doc, PlayerData& out, bool strict, std::string* error);

}  // namespace marblix
