/*
 * Times the reward of a rewarded video. OnShown starts each showing unearned and posts a check for
 * the end of the video, which grants the reward if that same showing is still up.
 */
#include "platform/sdk/rewarded_ad.hpp"

#include <algorithm>

#include "platform/sdk/ad_placeholder.hpp"
#include "platform/sys/log.hpp"

namespace engine {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

GameObject* RewardedAd::BuildPlaceholder() {
    return BuildRewardedPlaceholder(std::static_pointer_cast<RewardedAd>(shared_from_this()));
}

double RewardedAd::secondsLeft() const {
    if (!isShowing() || rewardEarned_) return 0.0;
    // With 3.5 s shown, 1.5 s are left; the clamp holds 0 if the reward post runs late.
    return std::max(0.0, kRewardSeconds - secondsShown());
}

void RewardedAd::OnShown() {
    rewardEarned_ = false;
    const int generation = showGeneration();
    Post(kRewardSeconds, [generation](MobileAd& ad) {
        auto& self = static_cast<RewardedAd&>(ad);
        // Closed early, or a later showing: nothing earned by this one.
        if (!self.isShowing() || self.showGeneration() != generation) return;
        // Set before the event, so handlers already see rewardEarned() true and secondsLeft() 0.
        self.rewardEarned_ = true;
        Log::Info("[AdsSdk] rewarded video ---> reward earned");
        self.Raise(self.OnUserEarnedReward, self.reward_);
    });
}

void RewardedAd::ClearEvents() {
    FullScreenAd::ClearEvents();
    OnUserEarnedReward.Clear();
}

}  // namespace engine
