#pragma once
// Identifiers of the dialogs and where their templates live (below kGuiTemplateFolder,
// `ui/template_folder.hpp`). A dialog is one identifier and one row of DialogTable(); its template is
// registered under that row's path by the content (RegisterGuiTemplate).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/modal_table.hpp"

namespace marblix {

enum class DialogIndex : int {
    None = -1,
    BaseDialog = 0,
    GameOver = 100,
    QuitConfirm = 101,
    ShopDialog = 102,
    BombConfirm = 103,
    SettingDialog = 104,
    LoadGameDialog = 105,
    RankingDialog = 106,
    LoginFacebook = 107,
    StatsDialog = 108,
    HowToPlayDialog = 109,
};

using DialogRow = ModalRow<DialogIndex>;

// Every identifier, once, with its name and template path.
std::span<const DialogRow> DialogTable();

// The name as log lines print it ("GameOver", "None"); a value outside the list prints as its number.
std::string ToString(DialogIndex dialogID);

// Template path relative to the GUI prefab folder ("Dialogs/GameOverDialog"), or none.
std::optional<std::string_view> DialogTemplatePath(DialogIndex dialogID);

}  // namespace marblix
