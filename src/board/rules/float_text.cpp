/*
 * Turns a float into text and back through <charconv> where the library supports it, and otherwise
 * through string streams pinned to the classic locale.
 */
#include "board/rules/float_text.hpp"

#include <charconv>
#include <locale>
#include <sstream>

namespace marblix {

bool ParseFloatText(std::string_view text, float& value) {
    if (text.empty()) return false;
#if defined(__cpp_lib_to_chars)
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
#else
    // Same acceptance as from_chars: no blanks, no leading '+', nothing after the number.
    if (text.front() == '+' || text.front() == ' ' || text.back() == ' ') return false;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    // Read into a local first, so a failed parse leaves the caller's value alone.
    float parsed = 0;
    in >> std::noskipws >> parsed;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    value = parsed;
    return true;
#endif
}

std::string FormatFloatText(float value) {
#if defined(__cpp_lib_to_chars)
    char buf[32];
    // Seven digits with sign, point and exponent, as in "-1.234567e-38", take 13 characters, so
    // the buffer cannot run out; no terminator is written, hence the end pointer below.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    return std::string(buf, res.ptr);
#else
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(7);
    out << value;
    return out.str();
#endif
}

}  // namespace marblix
