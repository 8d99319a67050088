#pragma once
// Asks the player to connect their social account: opened from the Home screen's player badge
// while no account is linked. Connecting links the account to the game service and fetches the
// friends ranking; the dialog stays until closed.
#include "ui/base_dialog.hpp"

namespace marblix {

// Not one of the registered dialog paths: the Home screen adds it to its dialog manager first.
inline constexpr const char* kLoginFacebookTemplatePath = "Dialogs/LoginFacebookDialog";

class LoginFacebookDialog : public BaseDialog {
public:
    // Offline, nothing happens.
    void OnFbLoginClick();
    void OnCloseBtn();
};

}  // namespace marblix
