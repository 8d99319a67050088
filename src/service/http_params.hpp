#pragma once
// A request's named parameters, kept in the order they were added (the order they go on the wire
// and into the request log). A value is a number, a text, or absent.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace marblix {

using ParamValue = std::variant<std::monostate, std::int64_t, std::string>;

class HttpParams {
public:
    using Entry = std::pair<std::string, ParamValue>;

    HttpParams() = default;
    HttpParams(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Adds at the end; a key given again replaces its value where it stands.
    HttpParams& Add(std::string key, ParamValue value);

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

// The value as it is sent: integers in decimal, texts as they are, absent as empty text.
std::string TextForm(const ParamValue& value);

}  // namespace marblix
