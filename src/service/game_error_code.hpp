#pragma once
// The game service's result codes, in the member "respond" of every answer.
#include <cstdint>

namespace marblix {

struct GameErrorCode {
    static constexpr std::int32_t FAILED = 0;
    static constexpr std::int32_t OK = 1;
    static constexpr std::int32_t GENERAL_ERROR = 2;
};

}  // namespace marblix
