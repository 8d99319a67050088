#include "ui/dialog_index.hpp"

#include <array>

namespace marblix {

namespace {

constexpr std::array kDialogs{
    DialogRow{DialogIndex::None, "None", ""},
    DialogRow{DialogIndex::BaseDialog, "BaseDialog", ""},
    DialogRow{DialogIndex::GameOver, "GameOver", "Dialogs/GameOverDialog"},
    DialogRow{DialogIndex::QuitConfirm, "QuitConfirm", "Dialogs/QuitConfirmDialog"},
    DialogRow{DialogIndex::ShopDialog, "ShopDialog", "Dialogs/ShopDialog"},
    DialogRow{DialogIndex::BombConfirm, "BombConfirm", "Dialogs/BombConfirmDialog"},
    DialogRow{DialogIndex::SettingDialog, "SettingDialog", "Dialogs/SettingDialog"},
    DialogRow{DialogIndex::LoadGameDialog, "LoadGameDialog", "Dialogs/LoadGameDialog"},
    DialogRow{DialogIndex::RankingDialog, "RankingDialog", "Dialogs/RankingDialog"},
    DialogRow{DialogIndex::LoginFacebook, "LoginFacebook", "Dialogs/LoginFacebookDialog"},
    DialogRow{DialogIndex::StatsDialog, "StatsDialog", "Dialogs/StatsDialog"},
    DialogRow{DialogIndex::HowToPlayDialog, "HowToPlayDialog", "Dialogs/HowToPlayDialog"},
};

const DialogRow* RowOf(DialogIndex dialogID) {
    for (const DialogRow& row : kDialogs)
        if (row.id == dialogID) return &row;
    return nullptr;
}

}  // namespace

std::span<const DialogRow> DialogTable() { return kDialogs; }

std::string ToString(DialogIndex dialogID) {
    if (const DialogRow* row = RowOf(dialogID)) return std::string(row->name);
    return std::to_string(static_cast<int>(dialogID));
}

std::optional<std::string_view> DialogTemplatePath(DialogIndex dialogID) {
    const DialogRow* row = RowOf(dialogID);
    if (!row || row->templatePath.empty()) return std::nullopt;
    return row->templatePath;
}

}  // namespace marblix
