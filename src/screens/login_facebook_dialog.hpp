#pragma once
// Asks the player to connect their social account: opened from the Home screen's player badge
// while no account is linked. Connecting links the account to the game service and fetches the
// friends ranking; the dialog stays until closed, its message saying how the sign-in went (its
// one place for messages) and its button offering to try again after a failure.
#include "platform/core/handle.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class Text;
}

namespace marblix {

enum class SignInEnd;

class LoginFacebookDialog : public BaseDialog {
public:
    static constexpr const char* kAsk =
        "Connect your social account to see your friends in the rankings and show your picture.";
    static constexpr const char* kConnecting = "Connecting...";

    engine::Handle<engine::Text> message;
    engine::Handle<engine::Text> buttonLabel;  // CONNECT, or TRY AGAIN after a failure

    // Offline, it says that connecting needs the network.
    void OnFbLoginClick();
    void OnCloseBtn();

private:
    void Ended(SignInEnd end_);
    void Say(const std::string& text_);
};

}  // namespace marblix
