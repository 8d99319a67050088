#include "platform/sdk/social_sdk.hpp"

#include <utility>

#include "platform/net/form_encoding.hpp"
#include "platform/net/http.hpp"
#include "platform/sdk/next_frame_answer.hpp"
#include "platform/sdk/social_sign_in_sheet.hpp"
#include "platform/sys/settings.hpp"

namespace engine {

namespace {

struct SdkState {
    bool initialized = false;
    std::optional<bool> signedIn;  // unset: as the settings say
    std::vector<std::string> granted;
    std::function<void(bool)> onHide;
    // Doubles as the mark that the sheet is open: SignInSheetOpen and AnswerSignIn test whether it
    // is set.
    std::function<void(const SocialLoginResult&)> pendingLogin;
    std::vector<std::string> asked;
    std::vector<std::string> posts;
    int postCounter = 0;
};

SdkState& State() {
    static SdkState s;
    return s;
}

std::string UserId() { return Settings::Shared().Get("social.user_id"); }
std::string UserName() { return Settings::Shared().Get("social.user_name"); }
bool HasAccount() { return !UserId().empty() && !UserName().empty(); }

// Hands answers out one frame after they were asked for; goes with its world, answers and all.
void Later(std::function<void()> run) { AnswerNextFrame("[SocialSdk]", std::move(run)); }

// Calls the handler directly, within the sign-in call or the sheet's answer, not on a later frame.
void ShowGame(bool shown) {
    if (State().onHide) State().onHide(shown);
}

}  // namespace

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
    // Stored at once, whereas initialized turns true only when the queued answer runs.
    State().onHide = std::move(onHide);
    Later([onInit = std::move(onInit)] {
        State().initialized = true;
        if (onInit) onInit();
    });
}

bool SocialSdk::IsInitialized() { return State().initialized; }

bool SocialSdk::IsLoggedIn() {
    if (!HasAccount()) return false;
    // A sign-in or sign-out made in this run wins over the setting.
    if (State().signedIn) return *State().signedIn;
    return Settings::Shared().GetBool("social.signed_in", false);
}

void SocialSdk::ActivateApp() {}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialLoginResult&)> onDone) {
    SdkState& s = State();
    if (!HasAccount()) {
        Later([onDone = std::move(onDone)] {
            SocialLoginResult r;
            r.error = "No social account is set up on this device";
            if (onDone) onDone(r);
        });
        return;
    }
    // A second sign-in while the sheet is up answers the first as cancelled.
    if (s.pendingLogin) AnswerSignIn(false);
    // Must come after the cancel above, since AnswerSignIn empties pendingLogin and would
    // otherwise take the new callback.
    s.pendingLogin = std::move(onDone);
    s.asked = permissions;
    ShowGame(false);
    OpenSocialSignInSheet(UserName());
}

bool SocialSdk::AnswerSignIn(bool accept) {
    SdkState& s = State();
    if (!s.pendingLogin) return false;
    auto onDone = std::move(s.pendingLogin);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing so
    // before the sheet closes and onHide runs means a nested AnswerSignIn returns false instead of
    // answering twice.
    s.pendingLogin = nullptr;
    CloseSocialSignInSheet();
    ShowGame(true);
    SocialLoginResult r;
    if (accept) {
        s.signedIn = true;
        // Replaces the earlier grant with this request's permissions rather than adding to it. A
        // cancelled sign-in leaves both the session and its grant as they were.
        s.granted = s.asked;
    } else {
        r.cancelled = true;
    }
    Later([onDone = std::move(onDone), r] {
        if (onDone) onDone(r);
    });
    return true;
}

bool SocialSdk::SignInSheetOpen() { return static_cast<bool>(State().pendingLogin); }

void SocialSdk::LogOut() {
    // Stored as false, not unset: unset would fall back to the setting, and an account configured
    // as signed in would come straight back.
    State().signedIn = false;
    State().granted.clear();
}

std::optional<SocialAccessToken> SocialSdk::CurrentAccessToken() {
    if (!IsLoggedIn()) return std::nullopt;
    SocialAccessToken t;
    t.userId = UserId();
    t.token = t.userId;
    t.permissions = State().granted.empty() ? std::vector<std::string>{"public_profile"} : State().granted;
    return t;
}

std::string SocialSdk::GraphUrl() {
    std::string url = Settings::Shared().Get("social.graph_url", kDefaultGraphUrl);
    // A setting that is present but empty also gets the default, which keeps back() below from
    // being called on an empty string.
    if (url.empty()) url = kDefaultGraphUrl;
    if (url.back() != '/') url += '/';
    return url;
}

void SocialSdk::GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> onDone) {
    auto token = CurrentAccessToken();
    if (!token) {
        Later([onDone = std::move(onDone)] {
            SocialGraphResult r;
            r.error = "An active access token must be used to query information about the current user.";
            if (onDone) onDone(r);
        });
        return;
    }
    std::string url = GraphUrl();
    url += path.empty() || path.front() != '/' ? path : path.substr(1);
    url += (path.find('?') == std::string::npos ? "?" : "&");
    url += "access_token=" + FormUrlEncode(token->token);
    if (!CanAnswer()) return;  // no world to answer in
    // The same bound as a request to the game service, so a sign-in ends within it however slow.
    HttpTransferOptions limit;
    limit.totalTimeoutMs = kGraphTimeoutMs;
    Http::Shared().Get(
        url,
        [onDone = std::move(onDone)](HttpResult res) {
            SocialGraphResult r;
            if (res.ok)
                r.rawResult = std::move(res.body);
            else
                r.error = res.error.empty() ? "HTTP " + std::to_string(res.status) : res.error;
            if (onDone) onDone(r);
        },
        limit);
}

namespace {

// Settles the result at the time of the call and delays only its delivery, so signing out before
// the next frame does not undo a post. The counter is raised before use: the first id of a run is
// the user id followed by "_1". A refused post neither uses a number nor is recorded.
void Post(std::function<void(const SocialShareResult&)> onDone, const std::string& where) {
    SocialShareResult r;
    if (!SocialSdk::IsLoggedIn()) {
        r.error = "Not signed in";
    } else {
        SdkState& s = State();
        r.postId = UserId() + "_" + std::to_string(++s.postCounter);
        s.posts.push_back(where);
    }
    Later([onDone = std::move(onDone), r] {
        if (onDone) onDone(r);
    });
}

}  // namespace

void SocialSdk::ShareLink(const std::string& contentUrl, const std::string&, const std::string&, const std::string&,
                          std::function<void(const SocialShareResult&)> onDone) {
    Post(std::move(onDone), "link " + contentUrl);
}

void SocialSdk::FeedShare(const std::string& toId, const std::string&, const std::string& linkName,
                          const std::string& linkCaption, const std::string&, const std::string&, const std::string&,
                          std::function<void(const SocialShareResult&)> onDone) {
    // The record keeps the recipient, link name and caption; the unnamed parameters are ignored.
    Post(std::move(onDone), "feed " + toId + " " + linkName + " " + linkCaption);
}

const std::vector<std::string>& SocialSdk::Posts() { return State().posts; }

void SocialSdk::Reset() {
    CloseSocialSignInSheet();
    // Drops the handlers and a pending login without calling them, and restarts post numbering.
    State() = SdkState{};
}

}  // namespace engine
