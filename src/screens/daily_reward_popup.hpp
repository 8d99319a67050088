#pragma once
// Home's notice of the daily reward the first game of the day brought (its coins are already in
// the balance: the turn credited them): the coins and the streak, shown once; COLLECT, the close
// button or the back key put it away.
#include <cstdint>
#include <string>

#include "platform/core/handle.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_popup.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace marblix {

class DailyRewardPopup : public BasePopup, public BackKeyTarget {
public:
    engine::Handle<engine::Text> coinsLabel, streakLabel;
    engine::Handle<engine::GameObject> coin;

    // Shows the notice waiting in the store, if any (Home calls it as it opens).
    static bool ShowPending(PopupManager& popups_);
    // The text of a streak of days.
    static std::string StreakText(std::int32_t streak_);

    void Initialize(PopupParamsPtr popupParams_) override;
    void OnCollectBtnClick();
    void OnBackKey() override { OnCollectBtnClick(); }
};

}  // namespace marblix
