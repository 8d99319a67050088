#pragma once
// The Home screen: prepares the screen, shows the player's name, coins and social picture, and
// opens the shop, ranking and info windows.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace marblix {

class PlayGroup;

class GUIManager_Home : public SingletonMono<GUIManager_Home> {
public:
    // Avatar downloads started per Home screen; a picture that keeps failing is not asked for forever.
    static constexpr int MAX_AVATAR_TRIES = 3;

    engine::Handle<engine::GameObject> loading;  // busy indicator, also used by the social parts
    std::vector<engine::Handle<engine::GameObject>> mustScaleList;
    engine::Handle<engine::GameObject> avatar;   // holds "AvatarMask/Avatar"
    engine::Handle<engine::Text> coinLabel;      // the coin balance
    engine::Handle<engine::Text> nameLabel;      // the player's name
    engine::Handle<PlayGroup> playGroup;         // the mode carousel
    engine::Handle<engine::Text> modeInfoLabel;  // what the front card's mode is
    engine::Handle<engine::Text> bestLabel;      // the best score of the front card's mode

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

    int avatarTries() const { return _avatarTries; }

private:
    void RefreshPlayerInfo();
    void RefreshModeInfo();
    int _avatarTries = 0;
    int _shownMode = -1;
    int _shownBest = -1;
    bool _avatarGaveUp = false;
    int _shownCoin = -1;
    std::string _shownName;
};

}  // namespace marblix
