#pragma once
// The end of a game: score, best score of the mode and the coins collected; clears the mode's
// saved game and settles the record; replays, goes Home, shares, or doubles the coins for a video.
#include <cstdint>

#include "platform/core/handle.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace marblix {

class GameOverDialog : public BaseDialog, public BackKeyTarget {
public:
    engine::Handle<engine::Text> scoreLabel;
    engine::Handle<engine::Text> bestLabel;
    engine::Handle<engine::Text> coinLabel;
    engine::Handle<engine::GameObject> x2Label;       // the double-coins control, shown while doubling is possible
    engine::Handle<engine::GameObject> newBestBadge;  // optional: shown when this game beat the stored best
    std::int32_t best = 0;

    void Initialize(DialogParamsPtr dialogParams_) override;
    void OnReplayBtn();
    void OnBackBtn();
    void OnFbBtn();
    void OnX2CoinBtn();
    // End of the close animation.
    void Hide() override;
    void OnBackKey() override { OnBackBtn(); }

private:
    // Without the doubling offer the rows spread over its room, so no hole is left where it was.
    void LayOut();
    bool _leaving = false;   // Replay or Back was chosen; the scene is about to change
    bool _watching = false;  // a rewarded video is on screen
};

}  // namespace marblix
