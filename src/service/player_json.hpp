#pragma once
// An answer carrying the player record (identify, fetch, social link).
#include <optional>
#include <string>
#include <string_view>

#include "service/player_data.hpp"
#include "service/base_json.hpp"

namespace marblix {

struct PlayerJSON : BaseJSON {
    std::optional<PlayerData> playerData;  // none when the answer has no (or a null) record; its
                                           // `token` is the answer's "token", when there is one

    // As BaseJSON::FromJson; the record's members are held to their types as well.
    static std::optional<PlayerJSON> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace marblix
