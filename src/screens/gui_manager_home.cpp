#include "screens/gui_manager_home.hpp"
#include "ui/open_shop.hpp"

#include "screens/daily_reward_popup.hpp"

#include "rules/board_types.hpp"
#include "data/daily_best.hpp"
#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/play_group.hpp"
#include "screens/login_facebook_dialog.hpp"
#include "screens/social_login.hpp"
#include "social/ads_manager.hpp"
#include "social/facebook_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/game_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/screen_fit.hpp"
#include "ui/count_text.hpp"

namespace marblix {

void GUIManager_Home::Start() {
    // Whatever led here (a pause menu, a replaced dialog), Home runs on normal game time: its
    // carousel settles and its fades run on it.
    engine::Time::SetTimeScale(1);
    RaiseSound(SoundCue::HomeScreenShown);

    for (auto& obj : mustScaleList)
        if (engine::GameObject* o = obj.Get()) ApplyScreenFit(o->transform());

    if (AdsManager* ads = services.adverts.Get()) ads->HideBanner();

    RefreshPlayerInfo();
    RefreshModeInfo();
    ActiveFbAvatar();
    // The reward the day's first game brought, once.
    if (PopupManager* popups = services.popups.Get()) DailyRewardPopup::ShowPending(*popups);
}

void GUIManager_Home::Update() {
    RefreshPlayerInfo();
    RefreshModeInfo();
}

void GUIManager_Home::RefreshSocialState() {
    const int state = SignedInAndLinked(services) ? 2 : SigningIn() ? 1 : 0;
    if (state == _shownSocial) return;
    _shownSocial = state;
    if (engine::Text* t = connectCaption.Get())
        t->text = state == 2 ? kSignedInCaption : state == 1 ? kConnectingCaption : kConnectCaption;
    if (engine::Text* t = greetingLabel.Get()) t->text = state == 2 ? kSignedInGreeting : kGreeting;
    for (auto& mark : signedInMarks)
        if (engine::GameObject* o = mark.Get()) o->SetActive(state == 2);
}

void GUIManager_Home::ShowNotice(const std::string& text_) {
    engine::Text* t = notice.Get();
    if (!t || text_.empty()) return;
    t->text = text_;
    // The notice is the label's parent plate.
    if (engine::Transform* plate = t->transform().parent()) plate->gameObject().SetActive(true);
    StartRoutine(HideNoticeLater(++_notices));
}

engine::Routine GUIManager_Home::HideNoticeLater(int shown_) {
    co_await engine::WaitRealSeconds(kNoticeSeconds);
    if (shown_ != _notices) co_return;
    if (engine::Text* t = notice.Get())
        if (engine::Transform* plate = t->transform().parent()) plate->gameObject().SetActive(false);
}

void GUIManager_Home::SignInEnded(SignInEnd end_) {
    if (end_ != SignInEnd::Linked && end_ != SignInEnd::Cancelled) RaiseSound(SoundCue::MoveRefused);
    ShowNotice(SignInMessage(end_, services));
}

void GUIManager_Home::RefreshModeInfo() {
    PlayGroup* group = playGroup.Get();
    const DataManager* data = services.record.Get();
    if (!group || !data) return;
    const int mode = group->FrontMode();
    const GameManager* game = services.game.Get();
    int best = 0;
    if (mode == PlayGroup::kDailyCard)
        best = game ? DailyBestOf(engine::PreferenceStore::Shared(), game->Today()) : 0;
    else if (data->playerData)
        best = mode == 1 ? data->playerData->arcadeBestScore : data->playerData->normalBestScore;
    if (mode == _shownMode && best == _shownBest) return;
    _shownMode = mode;
    _shownBest = best;
    if (engine::Text* t = modeInfoLabel.Get())
        t->text = mode == 1                       ? "Beat the clock: 120 s, +5 s for every line"
                  : mode == PlayGroup::kDailyCard ? "Today's board: the same deal for every player"
                                                  : "Relax: no clock, just you and the board";
    if (engine::Text* t = bestLabel.Get()) t->text = "BEST  " + CountText(best);
}

void GUIManager_Home::RefreshPlayerInfo() {
    const DataManager* data = services.record.Get();
    if (!data) return;
    // Only rewritten on change: a text is rasterised again whenever it changes.
    const int coin = data->GetCoin();
    if (engine::Text* t = coinLabel.Get(); t && coin != _shownCoin) {
        t->text = CountText(coin);
        _shownCoin = coin;
    }
    std::string name = data->playerData && data->playerData->userName ? *data->playerData->userName : "";
    if (name.empty() || name == "None") name = "Player";
    // Signed in, the player is who the social network says.
    if (const FacebookManager* social = services.social.Get();
        social && !social->userName.empty() && SignedInAndLinked(services))
        name = social->userName;
    if (engine::Text* t = nameLabel.Get(); t && name != _shownName) {
        t->text = name;
        _shownName = name;
    }
    RefreshSocialState();
}

void GUIManager_Home::OnShopBtn() { OpenShop(services); }

void GUIManager_Home::OnRankingBtnClick() {
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::RankingDialog);
}

void GUIManager_Home::OnInfoBtnClick() {
    if (PopupManager* popups = services.popups.Get()) popups->Show(PopupIndex::InfoPopup);
}

void GUIManager_Home::OnFbBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    // Signed in, the button is a badge: it says who, and asks nothing.
    if (SignedInAndLinked(services)) return SignInEnded(SignInEnd::Linked);
    engine::Handle<GUIManager_Home> self(this);
    LoginAndLinkAccount(services, {}, [self](SignInEnd end) {
        if (GUIManager_Home* home = self.Get()) home->SignInEnded(end);
    });
}

void GUIManager_Home::OnPlayerBadgeClick() {
    RaiseSound(SoundCue::ButtonPressed);
    // Unlinked, the badge explains what connecting brings; linked, it says who is signed in.
    if (SignedInAndLinked(services)) return SignInEnded(SignInEnd::Linked);
    if (SigningIn()) return SignInEnded(SignInEnd::AlreadyConnecting);
    if (DialogManager* dialogs = services.dialogs.Get()) dialogs->Show(DialogIndex::LoginFacebook);
}

void GUIManager_Home::ShowSocialBusy(bool on) {
    if (engine::GameObject* busy = loading.Get()) busy->SetActive(on);
}

void GUIManager_Home::ActiveFbAvatar() {
    if (engine::SpritePtr picture = socialAvatar ? socialAvatar() : nullptr) {
        if (engine::GameObject* frame = avatar.Get()) {
            frame->SetActive(true);
            if (engine::GameObject* img = frame->Find("AvatarMask/Avatar"))
                if (auto* image = img->GetComponent<engine::Image>()) image->sprite = picture;
        }
        return;
    }
    const DataManager* data = services.record.Get();
    const bool hasId = data && data->playerData && data->playerData->fbID && !data->playerData->fbID->empty();
    if (!hasId || !engine::Device::internetReachable() || !loadSocialAvatar) return;
    if (_avatarTries >= MAX_AVATAR_TRIES) {
        if (!_avatarGaveUp)
            engine::Log::Info("[GUIManager_Home] Avatar ---> giving up after " + std::to_string(MAX_AVATAR_TRIES) +
                              " tries");
        _avatarGaveUp = true;
        return;
    }
    ++_avatarTries;
    loadSocialAvatar();
}

}  // namespace marblix
