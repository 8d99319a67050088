#pragma once
// The screen that shows the player's social face (Home), as the social client tells it what changed:
// a new avatar to show, or a sign-in under way or over (its busy indicator).
namespace marblix {

class SocialScreen {
public:
    virtual ~SocialScreen() = default;
    virtual void ShowSocialAvatar() = 0;
    virtual void ShowSocialBusy(bool on) = 0;
};

}  // namespace marblix
