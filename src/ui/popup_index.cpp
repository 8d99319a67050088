#include "ui/popup_index.hpp"

#include <array>

namespace marblix {

namespace {

constexpr std::array kPopups{
    PopupRow{PopupIndex::None, "None", ""},
    PopupRow{PopupIndex::BasePopup, "BasePopup", ""},
    PopupRow{PopupIndex::ShopConfirmPopup, "ShopConfirmPopup", "Popups/ShopConfirmPopup"},
    PopupRow{PopupIndex::InfoPopup, "InfoPopup", "Popups/InfoPopup"},
    PopupRow{PopupIndex::DailyRewardPopup, "DailyRewardPopup", "Popups/DailyRewardPopup"},
    PopupRow{PopupIndex::GameLossPopup, "GameLossPopup", "Popups/GameLossPopup"},
};

const PopupRow* RowOf(PopupIndex popupID) {
    for (const PopupRow& row : kPopups)
        if (row.id == popupID) return &row;
    return nullptr;
}

}  // namespace

std::span<const PopupRow> PopupTable() { return kPopups; }

std::string ToString(PopupIndex popupID) {
    if (const PopupRow* row = RowOf(popupID)) return std::string(row->name);
    return std::to_string(static_cast<int>(popupID));
}

std::optional<std::string_view> PopupTemplatePath(PopupIndex popupID) {
    const PopupRow* row = RowOf(popupID);
    if (!row || row->templatePath.empty()) return std::nullopt;
    return row->templatePath;
}

}  // namespace marblix
