#include "screens/daily_reward_popup.hpp"

#include <charconv>
#include <string_view>

#include "data/stored_daily_reward.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/player_texts.hpp"
#include "ui/count_text.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

namespace {
struct Notice {
    std::int32_t coins = 0, streak = 0;
};
// "coins|streak"; none for anything else.
std::optional<Notice> ReadNotice(std::string_view text_) {
    const std::size_t bar = text_.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    Notice n;
    const std::string_view a = text_.substr(0, bar), b = text_.substr(bar + 1);
    if (std::from_chars(a.data(), a.data() + a.size(), n.coins).ec != std::errc{} ||
        std::from_chars(b.data(), b.data() + b.size(), n.streak).ec != std::errc{} || n.coins <= 0)
        return std::nullopt;
    return n;
}
}  // namespace

bool DailyRewardPopup::ShowPending(PopupManager& popups_) {
    if (!engine::PreferenceStore::Shared().HasKey(kDailyRewardNoticeKey)) return false;
    popups_.Show(PopupIndex::DailyRewardPopup);
    return true;
}

std::string DailyRewardPopup::StreakText(std::int32_t streak_) {
    if (streak_ <= 1) return std::string(player_texts::kDailyRewardFirstDay);
    return CountText(streak_) + " " + std::string(player_texts::kDailyRewardStreak);
}

void DailyRewardPopup::Initialize(PopupParamsPtr popupParams_) {
    BasePopup::Initialize(popupParams_);
    RaiseSound(SoundCue::WindowOpened);
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    const std::optional<Notice> notice = ReadNotice(store.GetString(kDailyRewardNoticeKey));
    // Seen once: the notice goes as it shows (the coins are in the balance already).
    store.DeleteKey(kDailyRewardNoticeKey);
    if (engine::Text* t = coinsLabel.Get()) t->text = "+" + CountText(notice ? notice->coins : 0);
    if (engine::Text* t = streakLabel.Get()) t->text = StreakText(notice ? notice->streak : 1);
    if (engine::GameObject* c = coin.Get())
        engine::DOPunchScale(c->transform(), {0.25f, 0.25f, 0}, 0.8f, 6).SetUpdate(engine::UpdateType::Normal, true);
}

void DailyRewardPopup::OnCollectBtnClick() {
    RaiseSound(SoundCue::ButtonPressed);
    PlayClose([] { PopupManager::Hide(); });
}

}  // namespace marblix
