#pragma once
// Floats as text with a '.' whatever the locale, for the saved-game format. Uses <charconv> where the
// standard library has its floating-point half (the browser toolchain's library does not).
#include <string>
#include <string_view>

namespace marblix {

// The whole text must be one number; false leaves value untouched.
bool ParseFloatText(std::string_view text, float& value);
// Seven significant digits, general notation ("12.5", "1e+10").
std::string FormatFloatText(float value);

}  // namespace marblix
