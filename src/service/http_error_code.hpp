#pragma once
// Transport-level outcomes a request can carry in respondCode.
#include <cstdint>

namespace marblix {

struct HTTPErrorCode {
    static constexpr std::int32_t OK = 200;
    static constexpr std::int32_t FAILED = 404;
    static constexpr std::int32_t TIME_OUT = 408;
};

}  // namespace marblix
