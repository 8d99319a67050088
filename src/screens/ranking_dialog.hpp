#pragma once
// The rankings: the best Normal and Arcade scores, today's daily board (from UTC midnight to the
// next) and the scores of the player's friends, each list on its own tab. Signed out, it offers the social sign-in
// (which links the account and loads the lists again); signed in, an invitation to share.
#include <optional>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "service/ranking_json.hpp"
#include "ui/base_dialog.hpp"
#include "ui/network_wait.hpp"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace marblix {

class InfiniteScrollView;

class RankingDialog : public BaseDialog {
public:
    // Names of the four tab toggles.
    static constexpr const char* kNormalTab = "Normal";
    static constexpr const char* kArcadeTab = "Arcade";
    static constexpr const char* kTodayTab = "Today";
    static constexpr const char* kFriendsTab = "Facebook";
    static constexpr const char* kOfflineMessage = "The rankings need an internet connection";
    static constexpr const char* kFailedMessage = "The rankings could not be loaded right now";
    static constexpr const char* kTimedOutMessage = "The rankings are taking too long to come";
    // After a failure the rankings are asked for again by themselves, first after this long, then
    // each time twice as long (at most kMostRetrySeconds); at once when the network comes back.
    static constexpr double kFirstRetrySeconds = 5;
    static constexpr double kMostRetrySeconds = 60;
    // TRY AGAIN shows its spinner at least this long, so even an immediate failure is seen asked.
    static constexpr double kLeastTrySeconds = 0.4;
    // How long a sign-in's message stands in the lists' place.
    static constexpr double kSignInMessageSeconds = 3;
    static constexpr const char* kNoScores = "No scores yet: be the first!";
    static constexpr const char* kNoScoresToday = "No scores on today's board yet: be the first!";
    static constexpr const char* kCannotWatch = "This game cannot be watched right now";
    static constexpr const char* kNoFriendsScores = "None of your friends has a score yet";
    static constexpr const char* kConnectForFriends = "Connect to see how your friends score";

    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> loginBtn;
    engine::Handle<engine::GameObject> inviteBtn;
    engine::Handle<engine::GameObject> normalRanking;
    engine::Handle<engine::GameObject> arcadeRanking;
    engine::Handle<engine::GameObject> todayRanking;
    engine::Handle<engine::GameObject> fbRanking;
    engine::Handle<engine::Text> status;  // the dialog's one place for messages: why no lists come
    engine::Handle<engine::GameObject> tryAgainBtn;
    std::optional<RankingJSON> ranking;
    bool isLoaded = false;

    void Initialize(DialogParamsPtr dialogParams_) override;
    // The open animation has ended.
    void OnOpenFinish();
    void OnToggleChanged(engine::Toggle* item_);
    void OnCloseBtnClick();
    void OnFbLoginClick();
    void OnInviteClick();
    void OnTryAgainClick();
    // Asks the service for the game behind a row (mode 0 Normal, 1 Arcade, 2 today's board) and
    // watches it on the board; a refusal or a failure says so where the lists are.
    void WatchRow(const RankingData& row_, int mode_);
    void Update() override;

    // The wait for the lists under way or last ended.
    const NetworkWait& rankingWait() const { return _wait; }

    // The list of a panel ("Scroll View" beneath it).
    static InfiniteScrollView* ListOf(engine::GameObject* panel);

private:
    // The UTC day of now by the game's clock (0 without one).
    int Today() const;
    // Today's list as the answer has it, or none once its day is over.
    const std::vector<RankingData>& TodayList() const;
    engine::Routine ShowWhenLoaded();
    engine::Routine TellAndShowLists(std::string text_);
    // A new request for the lists; `quietly`: the message on show stays until the answer.
    void RequestRanking(bool quietly = false);
    void FillLists();
    void ShowPanel(engine::GameObject* panel);
    void ShowLists();
    void ShowButtons();
    // The waiting panel: the spinner while `text_` is empty, else the message (and TRY AGAIN).
    void ShowWaiting(const std::string& text_, bool tryAgain_);
    void WaitAndShow();
    void ScheduleRetry();
    NetworkWait _wait;
    bool _opened = false;   // the open animation has ended: answers may show
    bool waiting_ = false;  // ShowWhenLoaded is waiting for an answer
    double _retryAt = -1;   // when to ask again by itself (-1: not)
    double _retryGap = kFirstRetrySeconds;
    double _shownFrom = 0;  // when the spinner of TRY AGAIN came up
    bool offlineShown_ = false;
    int _telling = 0;     // sign-in messages on show; the latest one brings the lists back
    int _answeredOn = 0;  // the device's UTC day when the lists came
    int _todayShown = 0;  // the device's UTC day when the TODAY list was filled
};

}  // namespace marblix
