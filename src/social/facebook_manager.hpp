#pragma once
// The game's side of the social network: signs the player in, learns their id and name, collects
// the friends whose scores make the friends ranking, fetches profile pictures (the player's own for
// Home, friends' for ranking rows, kept for the life of the object) and posts the score to the feed.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/sprite.hpp"
#include "social/social_screen.hpp"
#include "ui/action.hpp"
#include "ui/singleton_mono.hpp"

namespace engine {
struct SocialLoginResult;
struct SocialGraphResult;
struct SocialShareResult;
}  // namespace engine

namespace marblix {

class DataManager;

using LoadPictureCallback = Action<engine::SpritePtr>;

class FacebookManager : public SingletonMono<FacebookManager> {
public:
    // Side of the pictures asked of the graph.
    static constexpr int kAvatarSize = 150;

    engine::SpritePtr avatarDefault;   // the picture shown when no real one can be had
    std::vector<std::string> friends;  // own id once, then every friend id from every friends query
    Action<std::vector<std::string>> _onLoginSuccess;
    // The caller's action for a sign-in that did not come to a name: true when the player cancelled.
    Action<bool> _onLoginFailed;
    std::string userName;      // the signed-in player's name on the network, once a name query told it
    engine::SpritePtr avatar;  // the player's own picture once downloaded
    std::map<std::string, engine::SpritePtr> friendImages;

    void Awake() override;

    // The player record whose social id and best score it uses (set where the scenes place the
    // lasting managers; none: no id, no score).
    engine::Handle<DataManager> record;

    // The screen told of a new avatar and of a sign-in's busy time, while it lives (a component
    // that is a SocialScreen: Home); none without one.
    template <class Screen>
    void ShowOn(Screen& screen_) {
        _screen = &screen_;
        _screenLife.Reset(&screen_);
    }
    SocialScreen* Screen() const { return _screenLife ? _screen : nullptr; }
    void Start() override;

    bool IsLoggedIn() const;
    // onLoginSuccess_ later gets {social user id, user name}; never called when sign-in fails.
    // onLoginFailed_ runs instead when it is cancelled, refused, or its name query fails.
    void Login(Action<std::vector<std::string>> onLoginSuccess_, Action<bool> onLoginFailed_ = {});

    // The graph address + fb_id + "/picture?width=N&height=N".
    static std::string FacebookAvatarUrlWithFBId(const std::string& fb_id, int imgSize);

    // Downloads the player's own picture into `avatar` (empty url_: the stored social id's), then
    // tells the Home screen either way.
    engine::Routine LoadAvatarProcess(std::string url_);
    // Gives a friend's picture to callback: the default one without an id or a network, the cached
    // one, or a fresh download (a failed download stays silent and uncached).
    void GetPictureByUserID(const std::string& id, LoadPictureCallback callback, int width);
    engine::Routine LoadAvatarProcess(std::string id, LoadPictureCallback callback, int width);

    // Posts the Normal best score to the player's feed.
    void FeedShare();
    void ShareResult(const std::string& url_);

    // SDK callbacks.
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void AuthCallback(const engine::SocialLoginResult& result);
    void GetNameCallback(const engine::SocialGraphResult& result);
    void GetFriendCallBack(const engine::SocialGraphResult& result);
    void GetAvatarCallBack(const engine::SocialGraphResult& result);
    void ShareCallback(const engine::SocialShareResult& result);

    // The share picture, from the game's web host ("social.share_picture_url").
    static std::string SharePictureUrl();

    // A friends query is on its way: `friends` is not complete yet.
    bool FriendsArriving() const { return _friendQueries > 0; }
    // Runs `then` once no friends query is on its way (at once when none is), so a ranking asked
    // for right after a sign-in carries the friends; at most kFriendsWaitSeconds of real time.
    static constexpr double kFriendsWaitSeconds = 5;
    void WhenFriendsKnown(Action<> then);

private:
    SocialScreen* _screen = nullptr;
    engine::Handle<engine::Component> _screenLife;
    void AskFriends();
    void FailLogin(bool cancelled);
    engine::Routine AfterFriends(Action<> then);
    int _friendQueries = 0;
    std::map<std::string, std::vector<LoadPictureCallback>> _pictureWaiters;  // by id, while its download runs
    // Own id into friends, the friends query and the own picture: after start-up and each sign-in.
    void AfterSignedIn(const std::string& userId);
    // The two checks every graph answer passes first; false when the answer is to be dropped.
    static bool UsableGraphAnswer(const engine::SocialGraphResult& result);
    template <class Method>
    auto Bound(Method method);
};

}  // namespace marblix
