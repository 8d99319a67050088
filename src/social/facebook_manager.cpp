#include "social/facebook_manager.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "data/data_manager.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/net/http.hpp"
#include "platform/net/texture_download.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "ui/global_data.hpp"

namespace marblix {

namespace {

using engine::Log;
using engine::SocialSdk;

constexpr const char* kDefaultSharePicture = "https://prismora.io/image/Iconshare.png";

std::string SignedInUserId() {
    auto token = SocialSdk::CurrentAccessToken();
    return token ? token->userId : std::string();
}

// A picture of the whole texture, pivot at the bottom-left corner, 100 pixels per unit.
engine::SpritePtr PictureSprite(engine::TexturePtr tex) {
    engine::SpritePtr sprite = engine::Sprite::FromTexture(std::move(tex), 100);
    sprite->pivot = {0, 0};
    return sprite;
}

// The member "name" of a graph answer, when it has one.
std::optional<std::string> NameIn(const std::string& rawResult) {
    const nlohmann::json answer = nlohmann::json::parse(rawResult, nullptr, false);
    if (!answer.is_object() || !answer.contains("name") || !answer["name"].is_string()) return std::nullopt;
    return answer["name"].get<std::string>();
}

struct Download {
    bool done = false;
    engine::TexturePtr texture;
};

std::shared_ptr<Download> StartDownload(const std::string& url) {
    auto d = std::make_shared<Download>();
    // Profile pictures show as discs in their rings.
    engine::DownloadTexture(
        engine::Http::Shared(), url,
        [d](engine::TexturePtr tex, const std::string&) {
            d->texture = std::move(tex);
            d->done = true;
        },
        engine::PictureShape::Round);
    return d;
}

}  // namespace

// Answers reach the manager only while it lives.
template <class Method>
auto FacebookManager::Bound(Method method) {
    return [self = engine::Handle<FacebookManager>(this), method](const auto& result) {
        if (FacebookManager* m = self.Get()) (m->*method)(result);
    };
}

void FacebookManager::Awake() { KeepAcrossScenes(*this); }

void FacebookManager::Start() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    engine::Handle<FacebookManager> self(this);
    SocialSdk::Init(
        [self] {
            if (FacebookManager* m = self.Get()) m->InitCallback();
        },
        [self](bool shown) {
            if (FacebookManager* m = self.Get()) m->OnHideGame(shown);
        });
}

bool FacebookManager::IsLoggedIn() const { return SocialSdk::IsLoggedIn(); }

void FacebookManager::InitCallback() {
    if (!SocialSdk::IsInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    SocialSdk::ActivateApp();
    if (!SocialSdk::IsLoggedIn()) return;
    const std::string id = SignedInUserId();
    if (std::find(friends.begin(), friends.end(), id) == friends.end()) friends.push_back(id);
    AskFriends();
    // Signed in from an earlier run: the name the screens show comes from the network too.
    SocialSdk::GraphGet("/me?fields=name", [self = engine::Handle<FacebookManager>(this)](const auto& result) {
        FacebookManager* m = self.Get();
        if (!m || !result.error.empty()) return;
        if (std::optional<std::string> name = NameIn(result.rawResult)) m->userName = *name;
    });
    StartRoutine(LoadAvatarProcess(FacebookAvatarUrlWithFBId(id, kAvatarSize)));
}

void FacebookManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookManager::Login(Action<std::vector<std::string>> onLoginSuccess_, Action<bool> onLoginFailed_) {
    _onLoginSuccess = std::move(onLoginSuccess_);
    _onLoginFailed = std::move(onLoginFailed_);
    SocialSdk::LogInWithReadPermissions({"public_profile", "email"}, Bound(&FacebookManager::AuthCallback));
}

void FacebookManager::AuthCallback(const engine::SocialLoginResult& result) {
    if (!SocialSdk::IsLoggedIn()) {
        if (SocialScreen* screen = Screen()) screen->ShowSocialBusy(false);
        Log::Info("User cancelled login");
        FailLogin(result.cancelled);
        return;
    }
    auto token = SocialSdk::CurrentAccessToken();
    Log::Info(token->userId);
    for (const std::string& permission : token->permissions) Log::Info(permission);
    if (std::find(friends.begin(), friends.end(), token->userId) == friends.end()) friends.push_back(token->userId);
    if (_onLoginSuccess) SocialSdk::GraphGet("/me?fields=name", Bound(&FacebookManager::GetNameCallback));
    AskFriends();
    StartRoutine(LoadAvatarProcess(FacebookAvatarUrlWithFBId(token->userId, kAvatarSize)));
}

void FacebookManager::AskFriends() {
    ++_friendQueries;
    SocialSdk::GraphGet("/me/friends?fields=id", [self = engine::Handle<FacebookManager>(this)](const auto& result) {
        if (FacebookManager* m = self.Get()) {
            --m->_friendQueries;
            m->GetFriendCallBack(result);
        }
    });
}

void FacebookManager::WhenFriendsKnown(Action<> then) {
    if (!FriendsArriving()) {
        Invoke(then);
        return;
    }
    StartRoutine(AfterFriends(std::move(then)));
}

// Runs on the manager, so it stops with it.
engine::Routine FacebookManager::AfterFriends(Action<> then) {
    const double until = engine::Time::unscaledTimeAsDouble() + kFriendsWaitSeconds;
    co_await engine::WaitUntil(
        [this, until] { return !FriendsArriving() || engine::Time::unscaledTimeAsDouble() >= until; });
    Invoke(then);
}

bool FacebookManager::UsableGraphAnswer(const engine::SocialGraphResult& result) {
    if (!result.error.empty()) {
        Log::Info("Error Response:\n" + result.error);
        return false;
    }
    if (!SocialSdk::IsLoggedIn()) {
        Log::Info("Login cancelled by Player");
        return false;
    }
    return true;
}

void FacebookManager::GetNameCallback(const engine::SocialGraphResult& result) {
    if (!UsableGraphAnswer(result)) return FailLogin(false);
    std::optional<std::string> name = NameIn(result.rawResult);
    if (!name) return FailLogin(false);
    userName = *name;
    _onLoginFailed = {};
    Invoke(_onLoginSuccess, std::vector<std::string>{SignedInUserId(), userName});
}

void FacebookManager::FailLogin(bool cancelled) {
    // Told once: the success action of this sign-in is never called now.
    Action<bool> failed = std::move(_onLoginFailed);
    _onLoginFailed = {};
    _onLoginSuccess = {};
    Invoke(failed, cancelled);
}

void FacebookManager::GetFriendCallBack(const engine::SocialGraphResult& result) {
    if (!UsableGraphAnswer(result)) return;
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
    for (const auto& entry : answer["data"]) {
        if (!entry.is_object() || !entry.contains("id")) continue;
        const auto& id = entry["id"];
        friends.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    }
}

void FacebookManager::GetAvatarCallBack(const engine::SocialGraphResult& result) {
    if (!UsableGraphAnswer(result)) return;
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    const nlohmann::json::json_pointer path("/data/0/picture/data/url");
    if (!answer.is_object() || !answer.contains(path) || !answer[path].is_string()) return;
    StartRoutine(LoadAvatarProcess(answer[path].get<std::string>()));
}

std::string FacebookManager::FacebookAvatarUrlWithFBId(const std::string& fb_id, int imgSize) {
    const std::string size = std::to_string(imgSize);
    return SocialSdk::GraphUrl() + fb_id + "/picture?width=" + size + "&height=" + size;
}

engine::Routine FacebookManager::LoadAvatarProcess(std::string url_) {
    if (url_.empty()) {
        const DataManager* data = record.Get();
        const std::string id = data && data->playerData && data->playerData->fbID ? *data->playerData->fbID : "";
        url_ = FacebookAvatarUrlWithFBId(id, kAvatarSize);
    }
    auto download = StartDownload(url_);
    // The frame keeps the download; the condition only looks at it (a shared copy in a temporary of
    // the awaited expression is released twice by this compiler).
    co_await engine::WaitUntil([d = download.get()] { return d->done; });
    if (download->texture) avatar = PictureSprite(download->texture);
    if (SocialScreen* screen = Screen()) screen->ShowSocialAvatar();
}

void FacebookManager::GetPictureByUserID(const std::string& id, LoadPictureCallback callback, int width) {
    if (id.empty() || !engine::Device::internetReachable()) {
        Invoke(callback, avatarDefault);
        return;
    }
    if (auto it = friendImages.find(id); it != friendImages.end()) {
        Invoke(callback, it->second);
        return;
    }
    // Rows of all three lists ask for the same friends at once: one download serves them all.
    std::vector<LoadPictureCallback>& waiting = _pictureWaiters[id];
    waiting.push_back(std::move(callback));
    if (waiting.size() == 1) StartRoutine(LoadAvatarProcess(id, {}, width));
}

engine::Routine FacebookManager::LoadAvatarProcess(std::string id, LoadPictureCallback callback, int) {
    // Always the 150-pixel picture: rows of any size share one download each.
    auto download = StartDownload(FacebookAvatarUrlWithFBId(id, kAvatarSize));
    // The frame keeps the download; the condition only looks at it (a shared copy in a temporary of
    // the awaited expression is released twice by this compiler).
    co_await engine::WaitUntil([d = download.get()] { return d->done; });
    std::vector<LoadPictureCallback> waiting;
    if (auto it = _pictureWaiters.find(id); it != _pictureWaiters.end()) {
        waiting = std::move(it->second);
        _pictureWaiters.erase(it);
    }
    if (!download->texture) co_return;  // none of them hears; a later ask tries again
    engine::SpritePtr picture = PictureSprite(download->texture);
    friendImages[id] = picture;
    Invoke(callback, picture);
    for (const LoadPictureCallback& w : waiting) Invoke(w, picture);
}

std::string FacebookManager::SharePictureUrl() {
    return engine::Settings::Shared().Get("social.share_picture_url", kDefaultSharePicture);
}

void FacebookManager::FeedShare() {
    const DataManager* data = record.Get();
    const PlayerData* live = data && data->playerData ? &*data->playerData : nullptr;
    const std::string to = live && live->fbID ? *live->fbID : "";
    const int best = live ? live->normalBestScore : 0;
    SocialSdk::FeedShare(to, "", "Prismora - Link Name", "Score --> " + std::to_string(best), "Prismora - Description",
                         SharePictureUrl(), "", Bound(&FacebookManager::ShareCallback));
}

void FacebookManager::ShareResult(const std::string& url_) {
    SocialSdk::ShareLink(url_, "", "", "", Bound(&FacebookManager::ShareCallback));
}

void FacebookManager::ShareCallback(const engine::SocialShareResult& result) {
    if (result.cancelled || !result.error.empty())
        Log::Info("ShareLink Error: " + result.error);
    else if (result.postId.empty())
        Log::Info("ShareLink success!");
    else
        Log::Info(result.postId);
}

}  // namespace marblix
