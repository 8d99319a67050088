/*
 * Keeps parameters in a flat list searched by key, and gives values their wire text.
 */
#include "service/http_params.hpp"

#include <algorithm>

namespace marblix {

// Adding uuid, mode and uuid again leaves two entries, with uuid still first and holding the newer
// value.
HttpParams& HttpParams::Add(std::string key, ParamValue value) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != _entries.end())
        it->second = std::move(value);
    else
        _entries.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string TextForm(const ParamValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return "";
}

}  // namespace marblix
