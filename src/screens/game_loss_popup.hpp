#pragma once
// Asks before a game in play is lost: a replay from the pause menu, the end of a last chance. The
// safe answer is the default and is what Back, the close button and a tap beside the panel mean;
// only the explicit button loses the game.
#include <string>

#include "platform/core/handle.hpp"
#include "screens/back_key_target.hpp"
#include "ui/action.hpp"
#include "ui/base_popup.hpp"
#include "ui/popup_params.hpp"

namespace engine {
class Text;
}

namespace marblix {

struct GameLossPopupParams : PopupParams {
    std::string title;      // "NEW GAME?"
    std::string message;    // "Start a new game? This one will be lost."
    std::string loseLabel;  // the button that gives the game up: "NEW GAME"
    Action<> onLose;        // runs once the question has gone
    Action<> onKeep;        // the same for every other answer (may be none)
};

// Shows the question over whatever is open (popups draw above dialogs).
void AskBeforeLosingGame(const GameServices& services_, std::shared_ptr<GameLossPopupParams> params_);

class GameLossPopup : public BasePopup, public BackKeyTarget {
public:
    static constexpr const char* KEEP_LABEL = "KEEP PLAYING";

    engine::Handle<engine::Text> title, message, loseLabel;

    void Initialize(PopupParamsPtr popupParams_) override;
    void OnKeepBtnClick();
    void OnLoseBtnClick();
    void OnBackKey() override { OnKeepBtnClick(); }
    // End of the close animation: the question goes, then the chosen follow-up runs.
    void Hide() override;

private:
    Action<> _onLose, _onKeep;
    bool _lose = false;
};

}  // namespace marblix
