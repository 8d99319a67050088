#include "screens/ranking_dialog.hpp"

#include <algorithm>
#include <string>

#include "data/data_manager.hpp"
#include "platform/core/frame_demand.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/share_sheet.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/toggle.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/invite_text.hpp"
#include "screens/scene_flow.hpp"
#include "screens/social_login.hpp"
#include "service/network_api_manager.hpp"
#include "service/replay_json.hpp"
#include "social/facebook_manager.hpp"
#include "ui/game_manager.hpp"

namespace marblix {

namespace {

void Show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

InfiniteScrollView* RankingDialog::ListOf(engine::GameObject* panel) {
    engine::GameObject* scroll = panel ? panel->Find("Scroll View") : nullptr;
    return scroll ? scroll->GetComponent<InfiniteScrollView>() : nullptr;
}

int RankingDialog::Today() const {
    const GameManager* game = services.game.Get();
    return game ? game->Today() : 0;
}

const std::vector<RankingData>& RankingDialog::TodayList() const {
    static const std::vector<RankingData> none;
    // The service ranks its own today; the device's clock only says when that day is over (a clock
    // that is off by hours or years still shows the service's list until the next midnight).
    if (!ranking || Today() != _answeredOn) return none;
    return ranking->dailyRankingList;
}

void RankingDialog::WatchRow(const RankingData& row_, int mode_) {
    NetworkApiManager* client = services.client.Get();
    if (!client || !DataManager::IsInternetConnected()) {
        StartRoutine(TellAndShowLists(kCannotWatch));
        return;
    }
    RaiseSound(SoundCue::ButtonPressed);
    engine::Handle<RankingDialog> self(this);
    engine::Handle<GameManager> game = services.game;
    client->GetReplay(
        row_.uuid, mode_, mode_ == 2 && ranking ? ranking->day : 0,
        [game](const ReplayJSON& answer) {
            GameManager* g = game.Get();
            if (!g || answer.replay.empty()) return;
            // Watched on the Normal board whatever the mode: the replay carries its own rules.
            g->watchReplay = answer.replay;
            g->mode = GameMode::Normal;
            g->dailyDay = 0;
            g->loadSavedGame = false;
            TransitionToScene("Normal", false);
        },
        [self] {
            if (RankingDialog* d = self.Get()) d->StartRoutine(d->TellAndShowLists(kCannotWatch));
        });
}

void RankingDialog::Initialize(DialogParamsPtr dialogParams_) {
    RaiseSound(SoundCue::WindowOpened);
    BaseDialog::Initialize(dialogParams_);
    // Today's games can all be watched; in the other lists the player's own best.
    engine::Handle<RankingDialog> self(this);
    const auto own = [this](const RankingData& row_) {
        const DataManager* data = services.record.Get();
        return data && data->playerData && data->playerData->uuid == row_.uuid && row_.uuid != 0;
    };
    const std::pair<const engine::Handle<engine::GameObject>*, int> lists[] = {
        {&normalRanking, 0}, {&arcadeRanking, 1}, {&todayRanking, 2}};
    for (const auto& entry : lists)
        if (InfiniteScrollView* list = ListOf(entry.first->Get()))
            list->onRowTapped = [self, own, mode = entry.second](const RankingData& row_) {
                RankingDialog* d = self.Get();
                if (d && (mode == 2 || own(row_))) d->WatchRow(row_, mode);
            };
    RequestRanking();
}

void RankingDialog::RequestRanking(bool quietly) {
    engine::Handle<RankingDialog> self(this);
    _retryAt = -1;
    isLoaded = false;
    const int ticket = _wait.Begin();
    if (!quietly) ShowWaiting("", false);
    // A friends query still on its way (signed in at start, say) is waited for. Only the latest
    // request's answer counts: one from before a sign-in lacks the friends.
    AskRankingWithFriends(
        services,
        [self, ticket](const RankingJSON& data) {
            if (RankingDialog* d = self.Get(); d && d->_wait.Answer(ticket)) {
                d->ranking = data;
                d->_answeredOn = d->Today();
                d->isLoaded = true;
            }
        },
        [self, ticket] {
            if (RankingDialog* d = self.Get()) d->_wait.Fail(ticket);
        });
    WaitAndShow();
}

void RankingDialog::ShowWaiting(const std::string& text_, bool tryAgain_) {
    Show(loading, true);
    const bool message = !text_.empty();
    if (engine::GameObject* busy = loading.Get())
        for (const char* part : {"Spinner", "Label"})
            if (engine::GameObject* o = busy->Find(part)) o->SetActive(!message);
    if (engine::Text* t = status.Get()) {
        t->gameObject().SetActive(message);
        if (message && t->text != text_) t->text = text_;
    }
    Show(tryAgainBtn, message && tryAgain_);
}

void RankingDialog::OnOpenFinish() { _opened = true; }

void RankingDialog::WaitAndShow() {
    if (waiting_) return;  // the routine under way shows whatever answer comes last
    waiting_ = true;
    StartRoutine(ShowWhenLoaded());
}

engine::Routine RankingDialog::ShowWhenLoaded() {
    // Every wait ends: an answer, a failure, the device offline, or the bound.
    co_await engine::WaitUntil([this] {
        _wait.Poll();
        return !_wait.waiting();
    });
    waiting_ = false;
    const WaitEnd end = _wait.end();
    if (end != WaitEnd::Answered) {
        // Said at once, even while the dialog still opens; TRY AGAIN unless the network is away,
        // when the lists are asked for again as soon as it is back.
        const double least = _shownFrom + kLeastTrySeconds - engine::Time::unscaledTimeAsDouble();
        if (least > 0) co_await engine::WaitRealSeconds(least);
        if (_wait.waiting() || _wait.end() != end) co_return;  // asked again meanwhile
        offlineShown_ = end == WaitEnd::Offline;
        const char* why = offlineShown_              ? kOfflineMessage
                          : end == WaitEnd::TimedOut ? kTimedOutMessage
                                                     : kFailedMessage;
        ShowWaiting(why, !offlineShown_);
        if (!offlineShown_) ScheduleRetry();
        co_return;
    }
    co_await engine::WaitUntil([this] { return _opened; });
    co_await engine::WaitRealSeconds(0.1);
    if (!_wait.waiting()) ShowLists();
}

void RankingDialog::ShowLists() {
    _retryGap = kFirstRetrySeconds;
    Show(loading, false);
    // The tab the player is on (Normal unless they switched while the lists were coming).
    engine::GameObject* shown = normalRanking.Get();
    if (engine::GameObject* arcade = arcadeRanking.Get(); arcade && arcade->activeSelf()) shown = arcade;
    if (engine::GameObject* today = todayRanking.Get(); today && today->activeSelf()) shown = today;
    if (engine::GameObject* friends = fbRanking.Get(); friends && friends->activeSelf()) shown = friends;
    ShowPanel(shown);
    FillLists();
    ShowButtons();
}

void RankingDialog::ShowButtons() {
    // Neither while a sign-in is under way: its end decides.
    const bool signedIn = services.social && services.social->IsLoggedIn();
    Show(inviteBtn, signedIn && !SigningIn());
    Show(loginBtn, !signedIn && !SigningIn());
}

void RankingDialog::ScheduleRetry() {
    _retryAt = engine::Time::unscaledTimeAsDouble() + _retryGap;
    // A still screen sleeps between frames: the try must wake it.
    engine::FrameDemand::WakeIn(_retryGap);
    _retryGap = std::min(_retryGap * 2, kMostRetrySeconds);
}

void RankingDialog::Update() {
    // At UTC midnight today's board starts over: its list empties and the new day's is asked for.
    if (ranking && isLoaded && Today() != _answeredOn && _todayShown == _answeredOn) {
        FillLists();
        if (!_wait.waiting()) RequestRanking(true);
    }
    if (_wait.ticket() == 0 || _wait.waiting() || _wait.end() == WaitEnd::Answered) return;
    // The lists did not come. Away from the network the dialog says so and asks again the moment
    // it is back; otherwise it asks again now and then, keeping its message until an answer.
    if (!DataManager::IsInternetConnected()) {
        if (!offlineShown_) ShowWaiting(kOfflineMessage, false);
        offlineShown_ = true;
        return;
    }
    if (offlineShown_) {
        offlineShown_ = false;
        RequestRanking();
    } else if (_retryAt >= 0 && engine::Time::unscaledTimeAsDouble() >= _retryAt) {
        RequestRanking(true);
    }
}

void RankingDialog::OnTryAgainClick() {
    RaiseSound(SoundCue::ButtonPressed);
    _retryGap = kFirstRetrySeconds;
    _shownFrom = engine::Time::unscaledTimeAsDouble();
    RequestRanking();
}

void RankingDialog::FillLists() {
    if (!ranking) return;
    // An empty list says why instead of staying blank.
    auto fill = [this](engine::GameObject* panel, const std::vector<RankingData>& entries, const char* why) {
        if (InfiniteScrollView* l = ListOf(panel)) l->Initialize(entries, services);
        engine::GameObject* hint = panel ? panel->Find("Empty") : nullptr;
        if (!hint) return;
        hint->SetActive(entries.empty());
        if (auto* t = hint->GetComponent<engine::Text>()) t->text = why;
    };
    fill(normalRanking.Get(), ranking->normalRankingList, kNoScores);
    fill(arcadeRanking.Get(), ranking->arcadeRankingList, kNoScores);
    fill(todayRanking.Get(), TodayList(), kNoScoresToday);
    _todayShown = Today();
    fill(fbRanking.Get(), ranking->fbRankingList,
         services.social && services.social->IsLoggedIn() ? kNoFriendsScores : kConnectForFriends);
}

void RankingDialog::ShowPanel(engine::GameObject* panel) {
    for (const auto* h : {&normalRanking, &arcadeRanking, &todayRanking, &fbRanking})
        if (engine::GameObject* p = h->Get()) p->SetActive(p == panel);
}

void RankingDialog::OnToggleChanged(engine::Toggle* item_) {
    // The group tells both the tab turned off and the one turned on: one slide per switch.
    if (!item_ || !item_->isOn()) return;
    RaiseSound(SoundCue::TabSwitched);
    const std::string& tab = item_->gameObject().name;
    if (tab == kNormalTab)
        ShowPanel(normalRanking.Get());
    else if (tab == kArcadeTab)
        ShowPanel(arcadeRanking.Get());
    else if (tab == kTodayTab)
        ShowPanel(todayRanking.Get());
    else if (tab == kFriendsTab)
        ShowPanel(fbRanking.Get());
}

void RankingDialog::OnCloseBtnClick() {
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

void RankingDialog::OnFbLoginClick() {
    engine::Handle<RankingDialog> self(this);
    LoginAndLinkAccount(
        services,
        [self] {
            RankingDialog* d = self.Get();
            if (!d) return;
            // The rankings again, now with the friends, shown the way the first ones were.
            Show(d->loginBtn, false);
            d->RequestRanking();
        },
        [self](SignInEnd end) {
            RankingDialog* d = self.Get();
            if (!d) return;
            if (end != SignInEnd::Linked && end != SignInEnd::Cancelled)
                d->StartRoutine(d->TellAndShowLists(SignInMessage(end, d->services)));
            else if (engine::GameObject* busy = d->loading.Get(); busy && !busy->activeSelf())
                d->ShowButtons();  // the lists are on show: invite now, or connect again
        });
}

// A sign-in's message stands where the lists are for a moment; then the lists come back.
engine::Routine RankingDialog::TellAndShowLists(std::string text_) {
    const int mine = ++_telling;
    RaiseSound(SoundCue::MoveRefused);
    ShowPanel(nullptr);
    ShowWaiting(text_, false);
    co_await engine::WaitRealSeconds(kSignInMessageSeconds);
    if (mine == _telling && !_wait.waiting() && _wait.end() == WaitEnd::Answered) ShowLists();
}

void RankingDialog::OnInviteClick() {
    RaiseSound(SoundCue::ButtonPressed);
    const DataManager* data = services.record.Get();
    const int best = data && data->playerData ? data->playerData->normalBestScore : 0;
    engine::ShareSheet::SetText(InviteText(best, AppUrl()));
    engine::ShareSheet::Share();
}

}  // namespace marblix
