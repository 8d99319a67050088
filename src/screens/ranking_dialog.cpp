#include "screens/ranking_dialog.hpp"

#include <string>

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/sdk/share_sheet.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/toggle.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/invite_text.hpp"
#include "screens/social_login.hpp"
#include "social/facebook_manager.hpp"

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

void RankingDialog::Initialize(DialogParamsPtr dialogParams_) {
    RaiseSound(SoundCue::WindowOpened);
    BaseDialog::Initialize(dialogParams_);
    SetLoading(true);
    RequestRanking();
}

void RankingDialog::RequestRanking() {
    engine::Handle<RankingDialog> self(this);
    const int asked = ++asked_;
    // A friends query still on its way (signed in at start, say) is waited for. Only the latest
    // request's answer counts: one from before a sign-in lacks the friends.
    AskRankingWithFriends([self, asked](const RankingJSON& data) {
        if (RankingDialog* d = self.Get(); d && asked == d->asked_) {
            d->ranking = data;
            d->isLoaded = true;
        }
    });
}

void RankingDialog::SetLoading(bool on) {
    Show(loading, on);
    // Offline nothing is coming: the spinner gives way to why.
    const bool offline = on && !DataManager::IsInternetConnected();
    if (engine::GameObject* busy = loading.Get())
        for (const char* part : {"Spinner", "Label"})
            if (engine::GameObject* o = busy->Find(part)) o->SetActive(!offline);
    if (engine::Text* t = status.Get()) {
        t->gameObject().SetActive(offline);
        t->text = kOfflineMessage;
    }
}

void RankingDialog::OnOpenFinish() { WaitAndShow(); }

void RankingDialog::WaitAndShow() {
    if (waiting_) return;  // the routine under way shows whatever answer comes last
    waiting_ = true;
    shownOffline_ = -1;
    StartRoutine(ShowWhenLoaded());
}

engine::Routine RankingDialog::ShowWhenLoaded() {
    co_await engine::WaitUntil([this] {
        if (isLoaded) return true;
        // Offline the answer cannot come: the player is told why, and the rankings are asked for
        // again once the network is back.
        const bool offline = !DataManager::IsInternetConnected();
        if (offline) {
            _askAgain = true;
        } else if (_askAgain) {
            _askAgain = false;
            RequestRanking();
        }
        if (shownOffline_ != static_cast<int>(offline)) {
            shownOffline_ = static_cast<int>(offline);
            SetLoading(true);
        }
        return false;
    });
    waiting_ = false;
    co_await engine::WaitRealSeconds(0.1);
    SetLoading(false);
    // The tab the player is on (Normal unless they switched while the lists were coming).
    engine::GameObject* shown = normalRanking.Get();
    if (engine::GameObject* arcade = arcadeRanking.Get(); arcade && arcade->activeSelf()) shown = arcade;
    if (engine::GameObject* friends = fbRanking.Get(); friends && friends->activeSelf()) shown = friends;
    ShowPanel(shown);
    FillLists();
    const bool signedIn = FacebookManager::instance()->IsLoggedIn();
    Show(inviteBtn, signedIn);
    Show(loginBtn, !signedIn);
}

void RankingDialog::FillLists() {
    if (!ranking) return;
    // An empty list says why instead of staying blank.
    auto fill = [](engine::GameObject* panel, const std::vector<RankingData>& entries, const char* why) {
        if (InfiniteScrollView* l = ListOf(panel)) l->Initialize(entries);
        engine::GameObject* hint = panel ? panel->Find("Empty") : nullptr;
        if (!hint) return;
        hint->SetActive(entries.empty());
        if (auto* t = hint->GetComponent<engine::Text>()) t->text = why;
    };
    fill(normalRanking.Get(), ranking->normalRankingList, kNoScores);
    fill(arcadeRanking.Get(), ranking->arcadeRankingList, kNoScores);
    fill(fbRanking.Get(), ranking->fbRankingList,
         FacebookManager::instance()->IsLoggedIn() ? kNoFriendsScores : kConnectForFriends);
}

void RankingDialog::ShowPanel(engine::GameObject* panel) {
    for (const auto* h : {&normalRanking, &arcadeRanking, &fbRanking})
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
    else if (tab == kFriendsTab)
        ShowPanel(fbRanking.Get());
}

void RankingDialog::OnCloseBtnClick() {
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

void RankingDialog::OnFbLoginClick() {
    if (!DataManager::IsInternetConnected()) return;
    engine::Handle<RankingDialog> self(this);
    LoginAndLinkAccount([self] {
        RankingDialog* d = self.Get();
        if (!d) return;
        // The rankings again, now with the friends, shown the way the first ones were.
        Show(d->loginBtn, false);
        d->isLoaded = false;
        d->SetLoading(true);
        d->RequestRanking();
        d->WaitAndShow();
    });
}

void RankingDialog::OnInviteClick() {
    RaiseSound(SoundCue::ButtonPressed);
    DataManager* data = DataManager::instance();
    const int best = data && data->playerData ? data->playerData->normalBestScore : 0;
    engine::ShareSheet::SetText(InviteText(best, AppUrl()));
    engine::ShareSheet::Share();
}

}  // namespace marblix
