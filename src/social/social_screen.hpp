#pragma once
// The screen that shows the player's social face (Home), as the social client tells it what changed:
// a new avatar to show, or a sign-in the player cancelled (its busy indicator goes).
namespace marblix {

class SocialScreen {
public:
    virtual ~SocialScreen() = default;
    virtual void ShowSocialAvatar() = 0;
    virtual void StopSocialBusy() = 0;
};

}  // namespace marblix
