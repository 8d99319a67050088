#pragma once
// The rankings: the best Normal and Arcade scores and the scores of the player's friends, each list
// on its own tab. Signed out, it offers the social sign-in (which links the account and loads the
// lists again); signed in, an invitation to share.
#include <optional>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "service/ranking_json.hpp"
#include "ui/base_dialog.hpp"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace marblix {

class InfiniteScrollView;

class RankingDialog : public BaseDialog {
public:
    // Names of the three tab toggles.
    static constexpr const char* kNormalTab = "Normal";
    static constexpr const char* kArcadeTab = "Arcade";
    static constexpr const char* kFriendsTab = "Facebook";
    static constexpr const char* kOfflineMessage = "The rankings need an internet connection";
    static constexpr const char* kNoScores = "No scores yet: be the first!";
    static constexpr const char* kNoFriendsScores = "None of your friends has a score yet";
    static constexpr const char* kConnectForFriends = "Connect to see how your friends score";

    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> loginBtn;
    engine::Handle<engine::GameObject> inviteBtn;
    engine::Handle<engine::GameObject> normalRanking;
    engine::Handle<engine::GameObject> arcadeRanking;
    engine::Handle<engine::GameObject> fbRanking;
    engine::Handle<engine::Text> status;  // says why nothing comes while offline
    std::optional<RankingJSON> ranking;
    bool isLoaded = false;

    void Initialize(DialogParamsPtr dialogParams_) override;
    // The open animation has ended.
    void OnOpenFinish();
    void OnToggleChanged(engine::Toggle* item_);
    void OnCloseBtnClick();
    void OnFbLoginClick();
    void OnInviteClick();

    // The list of a panel ("Scroll View" beneath it).
    static InfiniteScrollView* ListOf(engine::GameObject* panel);

private:
    engine::Routine ShowWhenLoaded();
    void RequestRanking();
    void FillLists();
    void ShowPanel(engine::GameObject* panel);
    void SetLoading(bool on);
    void WaitAndShow();
    bool _askAgain = false;  // asked while offline: ask again when the network is back
    int asked_ = 0;          // rankings requests made; the latest one's answer is the one shown
    bool waiting_ = false;   // ShowWhenLoaded is waiting for an answer
    int shownOffline_ = -1;  // what the waiting spinner last said (0 coming, 1 offline, -1 nothing yet)
};

}  // namespace marblix
