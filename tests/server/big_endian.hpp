#pragma once
// Reads the 32-bit big-endian numbers of a PNG's chunks (lengths, sizes, checksums).
#include <cstdint>
#include <string>

namespace servicetest {

inline std::uint32_t BE32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

}  // namespace servicetest
