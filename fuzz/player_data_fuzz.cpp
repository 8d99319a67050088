// The player-record reader on any text: a record it reads writes out as JSON that reads back as the
// same record, with nothing left over as unusable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "service/player_data.hpp"
#include "fuzz_check.hpp"

using namespace marblix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> unusable;
    auto record = PlayerData::FromJson(text, &error, &unusable);
    fuzz::Check(record.has_value() == error.empty(), "a read is either a record or an error");
    if (!record) return 0;
    const std::string json = record->ToJson();
    std::vector<std::string> unusableAgain;
    auto again = PlayerData::FromJson(json, &error, &unusableAgain);
    fuzz::Check(again.has_value(), "a written record reads back");
    fuzz::Check(unusableAgain.empty(), "a written record has no unusable member");
    fuzz::Check(*again == *record, "every member survives");
    fuzz::Check(again->ToJson() == json, "writing is stable");
    return 0;
}
