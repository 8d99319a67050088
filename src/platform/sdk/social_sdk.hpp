#pragma once
// Stand-in for the social network's SDK. A desktop has no social app, so the account comes from
// settings:
//   social.user_id, social.user_name  the account on this device (both needed to sign in);
//   social.signed_in                  whether it is already signed in at start (default false);
//   social.graph_url                  the graph the GETs go to (default: the reference service).
// Signing in shows an in-game sheet ("Continue as <name>" / "Cancel"); graph GETs go over the
// engine's HTTP client with the access token; shares and feed posts answer a post id. Every answer
// arrives on a later frame, as from a real SDK, and is dropped when its world has gone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty unless the sign-in failed
};

struct SocialGraphResult {
    std::string error;      // empty when the graph answered
    std::string rawResult;  // the answer's JSON text
};

struct SocialShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;  // empty for a share that made no post
};

struct SocialAccessToken {
    std::string token;  // what the graph takes as access_token (the stand-in's is the user id)
    std::string userId;
    std::vector<std::string> permissions;  // those granted, in the order asked for
};

class SocialSdk {
public:
    static constexpr const char* kDefaultGraphUrl = "http://127.0.0.1:8737/";
    // A graph GET still unanswered after this long fails with a text.
    static constexpr long kGraphTimeoutMs = 60'000;

    // onInit runs on a later frame; onHide(false) while the SDK's sheet covers the game, onHide(true)
    // when the game shows again.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onHide);
    static bool IsInitialized();
    static bool IsLoggedIn();
    static void ActivateApp();
    // Opens the sign-in sheet; onDone gets the outcome once the player has answered it. Without a
    // configured account it fails at once (on the next frame) with an error.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialLoginResult&)> onDone);
    static void LogOut();
    // None while signed out.
    static std::optional<SocialAccessToken> CurrentAccessToken();

    // path starts with "/" ("/me?fields=name"); goes to the graph address with the access token.
    static void GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> onDone);
    static void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                          const std::string& photoUrl, std::function<void(const SocialShareResult&)> onDone);
    static void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                          const std::string& linkCaption, const std::string& linkDescription,
                          const std::string& picture, const std::string& mediaSource,
                          std::function<void(const SocialShareResult&)> onDone);

    // The graph address, always ending in "/".
    static std::string GraphUrl();

    // The sign-in sheet's answer (its buttons call this; tests may too). False when none is open.
    static bool AnswerSignIn(bool accept);
    static bool SignInSheetOpen();
    // Where posts went, newest last (the stand-in keeps them for this run).
    static const std::vector<std::string>& Posts();

    // Forgets the state of this run (settings are read again): for tests.
    static void Reset();
};

}  // namespace engine
