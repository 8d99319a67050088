#pragma once
// The Home screen: prepares the screen, shows the player's name, coins and social picture, and
// opens the shop, ranking and info windows.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/sprite.hpp"
#include "social/social_screen.hpp"
#include "ui/game_services.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace marblix {

class PlayGroup;
enum class SignInEnd;

class GUIManager_Home : public SingletonMono<GUIManager_Home>, public SocialScreen {
public:
    // Avatar downloads started per Home screen; a picture that keeps failing is not asked for forever.
    static constexpr int MAX_AVATAR_TRIES = 3;

    // How long a notice stays on Home.
    static constexpr double kNoticeSeconds = 3.5;
    static constexpr const char* kConnectCaption = "CONNECT";
    static constexpr const char* kConnectingCaption = "CONNECTING";
    static constexpr const char* kSignedInCaption = "SIGNED IN";
    static constexpr const char* kGreeting = "Ready to play?";
    static constexpr const char* kSignedInGreeting = "Signed in";

    // Busy indicator of a sign-in, also used by the social parts. It sits on the CONNECT button and
    // takes no taps: Home stays usable whatever the network does.
    // The scene's services (the Home scene's builder hands them over).
    GameServices services;
    engine::Handle<engine::GameObject> loading;
    std::vector<engine::Handle<engine::GameObject>> mustScaleList;
    engine::Handle<engine::GameObject> avatar;                      // holds "AvatarMask/Avatar"
    engine::Handle<engine::Text> coinLabel;                         // the coin balance
    engine::Handle<engine::Text> nameLabel;                         // the player's name
    engine::Handle<PlayGroup> playGroup;                            // the mode carousel
    engine::Handle<engine::Text> modeInfoLabel;                     // what the front card's mode is
    engine::Handle<engine::Text> bestLabel;                         // the best score of the front card's mode
    engine::Handle<engine::Text> greetingLabel;                     // under the name: "Ready to play?" or "Signed in"
    engine::Handle<engine::Text> connectCaption;                    // under the CONNECT button
    std::vector<engine::Handle<engine::GameObject>> signedInMarks;  // shown while signed in and linked
    engine::Handle<engine::Text> notice;  // Home's one place for messages (a sign-in's outcome)

    // The social client's side of the avatar: the picture it holds (none: no picture) and its
    // loading routine for the stored id. Set by the social client; unset, there is no picture.
    std::function<engine::SpritePtr()> socialAvatar;
    std::function<void()> loadSocialAvatar;

    void Start() override;
    void Update() override;

    void OnShopBtn();
    void OnRankingBtnClick();
    void OnInfoBtnClick();
    void OnFbBtnClick();
    // The player badge: asks to connect the social account while none is linked.
    void OnPlayerBadgeClick();
    // Shows the social picture when the client has one; otherwise asks for it (bounded).
    void ActiveFbAvatar();
    void ShowSocialAvatar() override { ActiveFbAvatar(); }
    // The sign-in's busy indicator goes (the player cancelled it).
    void ShowSocialBusy(bool on) override;
    // Says `text_` in the notice for kNoticeSeconds (a later notice replaces it).
    void ShowNotice(const std::string& text_);

    int avatarTries() const { return _avatarTries; }

private:
    void RefreshPlayerInfo();
    void RefreshModeInfo();
    // The name, the greeting, the CONNECT button's caption and the signed-in marks.
    void RefreshSocialState();
    // Tells how a sign-in went.
    void SignInEnded(SignInEnd end_);
    engine::Routine HideNoticeLater(int shown_);
    int _notices = 0;
    int _shownSocial = -1;
    int _avatarTries = 0;
    int _shownMode = -1;
    int _shownBest = -1;
    bool _avatarGaveUp = false;
    int _shownCoin = -1;
    std::string _shownName;
};

}  // namespace marblix
