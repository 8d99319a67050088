#pragma once
// UTF-8 text as UTF-16 code units: the unit in which the request log counts lengths and the
// encoding it enciphers.
#include <cstddef>
#include <string>
#include <string_view>

namespace marblix {

// Malformed UTF-8 bytes become U+FFFD each; characters outside the basic plane take two units.
std::u16string Utf16FromUtf8(std::string_view text);
std::size_t Utf16Length(std::string_view text);
// Two bytes per unit, low byte first, no byte-order mark.
std::string Utf16LeBytes(std::string_view text);

}  // namespace marblix
