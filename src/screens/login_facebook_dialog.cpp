#include "screens/login_facebook_dialog.hpp"

#include "data/data_manager.hpp"
#include "presentation/audio_manager.hpp"
#include "screens/social_login.hpp"

namespace marblix {

void LoginFacebookDialog::OnFbLoginClick() {
    if (!DataManager::IsInternetConnected()) return;
    LoginAndLinkAccount(FriendsRanking::Ask);
}

void LoginFacebookDialog::OnCloseBtn() {
    AudioManager::instance()->CloseBtnClick();
    PlayClose();
}

}  // namespace marblix
