#include "ui/dialog_index.hpp"

namespace marblix {

std::string ToString(DialogIndex dialogID) {
    switch (dialogID) {
        case DialogIndex::None: return "None";
        case DialogIndex::BaseDialog: return "BaseDialog";
        case DialogIndex::GameOver: return "GameOver";
        case DialogIndex::QuitConfirm: return "QuitConfirm";
        case DialogIndex::ShopDialog: return "ShopDialog";
        case DialogIndex::BombConfirm: return "BombConfirm";
        case DialogIndex::SettingDialog: return "SettingDialog";
        case DialogIndex::LoadGameDialog: return "LoadGameDialog";
        case DialogIndex::RankingDialog: return "RankingDialog";
        case DialogIndex::LoginFacebook: return "LoginFacebook";
    }
    return std::to_string(static_cast<int>(dialogID));
}

std::optional<std::string_view> DialogTemplatePath(DialogIndex dialogID) {
    switch (dialogID) {
        case DialogIndex::GameOver: return "Dialogs/GameOverDialog";
        case DialogIndex::ShopDialog: return "Dialogs/ShopDialog";
        case DialogIndex::BombConfirm: return "Dialogs/BombConfirmDialog";
        case DialogIndex::SettingDialog: return "Dialogs/SettingDialog";
        case DialogIndex::LoadGameDialog: return "Dialogs/LoadGameDialog";
        case DialogIndex::RankingDialog: return "Dialogs/RankingDialog";
        default: return std::nullopt;
    }
}

}  // namespace marblix
