#pragma once
// The browser toolchain's C++ library (libc++ 14) lacks the floating-point half of <charconv>. This header,
// given to every file of the browser build with -include, supplies the calls the game makes, with the same
// locale-independent results, so the product code stays plain standard C++.
#include <charconv>

#if !defined(__cpp_lib_to_chars) && defined(_LIBCPP_VERSION)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {

namespace marblix_web {
template <class T>
from_chars_result ParseFloating(const char* first, const char* last, T& value) {
    // strtod accepts leading blanks and a '+'; from_chars does not.
    if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
        return {first, errc::invalid_argument};
    const std::string text(first, last);  // strtod needs a terminated text; the browser's C locale uses '.'
    if (text.find_first_of("xX") != std::string::npos) return {first, errc::invalid_argument};  // no hex floats
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, errc{}};
}
}  // namespace marblix_web

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return marblix_web::ParseFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return marblix_web::ParseFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
    const int n =
        std::snprintf(first, static_cast<size_t>(last - first), "%.*g", precision, static_cast<double>(value));
    if (n < 0 || n >= last - first) return {last, errc::value_too_large};
    return {first + n, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
    const int n = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", precision, value);
    if (n < 0 || n >= last - first) return {last, errc::value_too_large};
    return {first + n, errc{}};
}

}  // namespace std
#endif
