#pragma once
// The last chance of a full Normal board: clear room with an item the player holds (or can pay for
// on the spot), or watch a video for a free bomb (twice a game); declining ends the game. While it
// is open the game is still the saved game: it ends only with the game-over dialog.
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace marblix {

class DataManager;

class BombConfirmDialog : public BaseDialog, public BackKeyTarget {
public:
    enum class ConfirmType : int { None = -1, WatchAds = 0, BuyBomb = 1, UseBomb = 2 };

    static constexpr const char* VIDEO_NOT_AVAILABLE = "Reward video is not available!";

    std::vector<engine::Handle<engine::GameObject>> parts;  // content panel of each ConfirmType
    engine::Handle<engine::Button> okButton;                // "Buttons"/"OkBtn"
    engine::Handle<engine::Text> okLabel;                   // the accept button's words

    // Which offer fits the player now: an item held, or coins for a hammer, before the video.
    // What the offer is for this record (none: the video).
    static ConfirmType AnalyzeType(const DataManager* record_);

    void Initialize(DialogParamsPtr dialogParams_) override;
    void WalkIn() override;
    void OnOKBtn();
    // The explicit "END GAME": the game-over dialog follows.
    void OnCloseBtn();
    // The window's close button and Back: the last chance is not thrown away by one key, the
    // player is asked first (GameLossPopup).
    void AskBeforeEnding();
    void Hide() override;
    void OnBackKey() override { AskBeforeEnding(); }

    ConfirmType type() const { return _type; }

private:
    void ShowVideoFailed();
    ConfirmType _type = ConfirmType::None;
    bool _watching = false;  // the video is on screen; the accept button waits for its outcome
    bool _gaveWay = false;   // no free bomb left: the game-over dialog has been asked for
};

}  // namespace marblix
