#include "screens/login_facebook_dialog.hpp"

#include "platform/core/game_object.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/social_login.hpp"

namespace marblix {

void LoginFacebookDialog::Say(const std::string& text_) {
    if (engine::Text* t = message.Get(); t && t->text != text_) t->text = text_;
}

void LoginFacebookDialog::OnFbLoginClick() {
    RaiseSound(SoundCue::ButtonPressed);
    engine::Handle<LoginFacebookDialog> self(this);
    // The friends ranking is fetched at once, so the rankings open with the friends in them.
    LoginAndLinkAccount(
        services, [s = services] { AskRankingWithFriends(s, {}); },
        [self](SignInEnd end) {
            if (LoginFacebookDialog* d = self.Get()) d->Ended(end);
        });
    if (SigningIn()) Say(kConnecting);
}

void LoginFacebookDialog::Ended(SignInEnd end_) {
    if (end_ == SignInEnd::Cancelled) {
        Say(kAsk);
        return;
    }
    if (end_ != SignInEnd::Linked && end_ != SignInEnd::AlreadyConnecting) {
        RaiseSound(SoundCue::MoveRefused);
        if (engine::Text* t = buttonLabel.Get()) t->text = "TRY AGAIN";
    }
    Say(SignInMessage(end_, services));
}

void LoginFacebookDialog::OnCloseBtn() {
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

}  // namespace marblix
