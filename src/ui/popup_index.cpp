#include "ui/popup_index.hpp"

namespace marblix {

std::string ToString(PopupIndex popupID) {
    switch (popupID) {
        case PopupIndex::None: return "None";
        case PopupIndex::BasePopup: return "BasePopup";
        case PopupIndex::ShopConfirmPopup: return "ShopConfirmPopup";
        case PopupIndex::InfoPopup: return "InfoPopup";
        case PopupIndex::GameLossPopup: return "GameLossPopup";
    }
    return std::to_string(static_cast<int>(popupID));
}

std::optional<std::string_view> PopupTemplatePath(PopupIndex popupID) {
    switch (popupID) {
        case PopupIndex::ShopConfirmPopup: return "Popups/ShopConfirmPopup";
        case PopupIndex::InfoPopup: return "Popups/InfoPopup";
        case PopupIndex::GameLossPopup: return "Popups/GameLossPopup";
        default: return std::nullopt;
    }
}

}  // namespace marblix
