#include "screens/login_facebook_dialog.hpp"

#include "data/data_manager.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/social_login.hpp"

namespace marblix {

void LoginFacebookDialog::OnFbLoginClick() {
    if (!DataManager::IsInternetConnected()) return;
    // The friends ranking is fetched at once, so the rankings open with the friends in them.
    LoginAndLinkAccount([] { AskRankingWithFriends({}); });
}

void LoginFacebookDialog::OnCloseBtn() {
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

}  // namespace marblix
