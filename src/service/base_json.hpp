#pragma once
// The answer every service call gets: its result code (GameErrorCode) in `respond`.
// Readers are pure (text in, record or failure out) so they can be fuzzed on their own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marblix {

struct BaseJSON {
    std::int32_t respond = 0;

    // A JSON object; unknown members are ignored, missing or null ones keep their default. Text that
    // is not a JSON object, or a known member of the wrong type, gives no record and, if asked, why.
    static std::optional<BaseJSON> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace marblix
