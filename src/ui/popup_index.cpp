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

}  // namespace

std::span<const PopupRow> PopupTable() { return kPopups; }

std::string ToString(PopupIndex popupID) { return ModalRowName(PopupTable(), popupID); }

std::optional<std::string_view> PopupTemplatePath(PopupIndex popupID) {
    return ModalRowTemplatePath(PopupTable(), popupID);
}

}  // namespace marblix
