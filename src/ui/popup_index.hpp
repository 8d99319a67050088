#pragma once
// Identifiers of the popups and where their templates live (below kGuiTemplateFolder, `ui/template_folder.hpp`).
#include <optional>
#include <string>
#include <string_view>

namespace marblix {

enum class PopupIndex : int {
    None = -1,
    BasePopup = 0,
    ShopConfirmPopup = 100,
    InfoPopup = 101,
    GameLossPopup = 102,
};

// The name as log lines print it ("InfoPopup", "None"); a value outside the list prints as its number.
std::string ToString(PopupIndex popupID);

// Template path relative to the GUI prefab folder ("Popups/InfoPopup"), or none.
std::optional<std::string_view> PopupTemplatePath(PopupIndex popupID);

}  // namespace marblix
