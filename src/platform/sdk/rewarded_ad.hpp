#pragma once
// A full-screen video that grants a reward when watched to the end. Closing it earlier grants nothing;
// once the reward is earned, a tap closes it.
#include <memory>
#include <string>

#include "platform/sdk/full_screen_ad.hpp"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    static constexpr double kRewardSeconds = 5.0;

    static std::shared_ptr<RewardedAd> Create(std::string unitId);
    bool closeAvailable() const override { return isShowing(); }
    // Seconds of the video still to watch before the reward.
    double secondsLeft() const;
    // The reward of the current showing has been granted.
    bool rewardEarned() const { return rewardEarned_; }
    const Reward& reward() const { return reward_; }

    AdEvent<Reward> OnUserEarnedReward;

private:
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdKind::Rewarded, std::move(unitId)) {}
    GameObject* BuildPlaceholder() override;
    void OnShown() override;
    void ClearEvents() override;

    bool rewardEarned_ = false;
    Reward reward_{"Reward", 1};
};

}  // namespace engine
