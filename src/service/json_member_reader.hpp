#pragma once
// Reading one member of a JSON object into a typed field, shared by the record readers.
// Brings in the JSON library: include from .cpp files only.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace marblix::json_read {

enum class Got {
    Missing,  // absent or null: the field keeps its default
    Read,
    Wrong,  // present with another type, or an integer out of the field's range
};

template <class Int>
requires std::is_integral_v<Int> Got Value(const nlohmann::json& v, Int& out) {
    if (v.is_null()) return Got::Missing;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return Got::Wrong;
        out = static_cast<Int>(u);
        return Got::Read;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return Got::Wrong;
        out = static_cast<Int>(i);
        return Got::Read;
    }
    return Got::Wrong;
}

inline Got Value(const nlohmann::json& v, std::optional<std::string>& out) {
    if (v.is_null()) return Got::Missing;
    if (!v.is_string()) return Got::Wrong;
    out = v.get<std::string>();
    return Got::Read;
}

template <class Field>
Got Member(const nlohmann::json& obj, const char* name, Field& out) {
    const auto it = obj.find(name);
    return it == obj.end() ? Got::Missing : Value(*it, out);
}

// For readers that refuse wrong types: false, with the reason, when the member had one.
inline bool Accept(Got got, const char* name, std::string* error) {
    if (got != Got::Wrong) return true;
    if (error) *error = std::string("member \"") + name + "\" has the wrong type";
    return false;
}

}  // namespace marblix::json_read
