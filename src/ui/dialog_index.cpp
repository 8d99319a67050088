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

}  // namespace

std::span<const DialogRow> DialogTable() { return kDialogs; }

std::string ToString(DialogIndex dialogID) { return ModalRowName(DialogTable(), dialogID); }

std::optional<std::string_view> DialogTemplatePath(DialogIndex dialogID) {
    return ModalRowTemplatePath(DialogTable(), dialogID);
}

}  // namespace marblix
