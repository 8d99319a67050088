#pragma once
// Identifiers of the dialogs and where their templates live (below kGuiTemplateFolder, `ui/template_folder.hpp`).
#include <optional>
#include <string>
#include <string_view>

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
    LoginFacebook = 107,  // no template path of its own: the Home screen adds it
};

// The name as log lines print it ("GameOver", "None"); a value outside the list prints as its number.
std::string ToString(DialogIndex dialogID);

// Template path relative to the GUI prefab folder ("Dialogs/GameOverDialog"), or none.
std::optional<std::string_view> DialogTemplatePath(DialogIndex dialogID);

}  // namespace marblix
