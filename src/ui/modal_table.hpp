#pragma once
// One row per dialog or popup identifier: its name in log lines and its template's path. Both kinds
// of window keep their table the same way; these read either.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace marblix {

template <class Index>
struct ModalRow {
    Index id;
    std::string_view name;          // as log lines print it
    std::string_view templatePath;  // relative to the GUI template folder; empty: no template
};

template <class Index>
const ModalRow<Index>* FindModalRow(std::span<const ModalRow<Index>> table_, Index id_) {
    for (const ModalRow<Index>& row : table_)
        if (row.id == id_) return &row;
    return nullptr;
}

// The row's name; a value outside the table prints as its number.
template <class Index>
std::string ModalRowName(std::span<const ModalRow<Index>> table_, Index id_) {
    if (const ModalRow<Index>* row = FindModalRow(table_, id_)) return std::string(row->name);
    return std::to_string(static_cast<int>(id_));
}

template <class Index>
std::optional<std::string_view> ModalRowTemplatePath(std::span<const ModalRow<Index>> table_, Index id_) {
    const ModalRow<Index>* row = FindModalRow(table_, id_);
    if (!row || row->templatePath.empty()) return std::nullopt;
    return row->templatePath;
}

}  // namespace marblix
