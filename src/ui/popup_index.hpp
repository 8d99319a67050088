#pragma once
// Identifiers of the popups and where their templates live (below kGuiTemplateFolder,
// `ui/template_folder.hpp`). A popup is one identifier and one row of PopupTable(); its template is
// registered under that row's path by the content (RegisterGuiTemplate).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/modal_table.hpp"

namespace marblix {

enum class PopupIndex : int {
    None = -1,
    BasePopup = 0,
    ShopConfirmPopup = 100,
    InfoPopup = 101,
    GameLossPopup = 102,
    DailyRewardPopup = 103,
};

using PopupRow = ModalRow<PopupIndex>;

// Every identifier, once, with its name and template path.
std::span<const PopupRow> PopupTable();

// The name as log lines print it ("InfoPopup", "None"); a value outside the list prints as its number.
std::string ToString(PopupIndex popupID);

// Template path relative to the GUI prefab folder ("Popups/InfoPopup"), or none.
std::optional<std::string_view> PopupTemplatePath(PopupIndex popupID);

}  // namespace marblix
