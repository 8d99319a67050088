#pragma once
// application/x-www-form-urlencoded bodies, built the way browsers build them from a form.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FormField {
    std::string name;
    std::string value;  // UTF-8
};

// Sent in this order; a name may repeat.
using FormFields = std::vector<FormField>;

// Percent-encodes UTF-8 text byte by byte: ASCII letters, digits and "*-._" stay, a space becomes '+',
// every other byte becomes %XX with upper-case hex digits.
std::string FormUrlEncode(std::string_view text);

// "name=value&name=value", each side encoded with FormUrlEncode; empty for no fields.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
