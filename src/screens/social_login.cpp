#include "screens/social_login.hpp"

#include <memory>

#include "data/data_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/world.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/sys/device.hpp"
#include "platform/sys/log.hpp"
#include "service/network_api_manager.hpp"
#include "service/ranking_json.hpp"
#include "service/url_request.hpp"
#include "social/facebook_manager.hpp"
#include "social/social_screen.hpp"
#include "ui/network_wait.hpp"

namespace marblix {

static_assert(NetworkWait::kBoundSeconds * 1000 == URLRequest::kDefaultTimeoutMs,
              "a screen waits as long as a request may take");

namespace {

// One sign-in from the sheet to the link's answer.
struct SignIn {
    NetworkWait wait;
    int ticket = 0;
    bool linked = false;
    bool cancelled = false;  // by the player, on the sheet
    bool over = false;
    Action<SignInEnd> onEnd;
    engine::Handle<FacebookManager> host;  // the social client; the routine that watches the bound runs there
    engine::Handle<DataManager> record;
    engine::Handle<NetworkApiManager> client;
};

std::shared_ptr<SignIn>& Current() {
    static std::shared_ptr<SignIn> current;
    return current;
}

SignInEnd EndOf(const SignIn& s) {
    if (s.linked) return SignInEnd::Linked;
    if (s.cancelled) return SignInEnd::Cancelled;
    switch (s.wait.end()) {
        case WaitEnd::Offline: return SignInEnd::Offline;
        case WaitEnd::TimedOut: return SignInEnd::TimedOut;
        default: return SignInEnd::Failed;
    }
}

// The social client's screen (Home) shows the sign-in as busy, when it is up.
void ShowBusy(const SignIn& s, bool on) {
    if (const FacebookManager* social = s.host.Get())
        if (SocialScreen* screen = social->Screen()) screen->ShowSocialBusy(on);
}

// Ends the sign-in the moment its outcome is known: an answer, a failure, or the bound.
void Conclude(SignIn& s) {
    if (s.over) return;
    s.over = true;
    const SignInEnd end = EndOf(s);
    // Half a sign-in is none: signed in to the network but not linked (its name query or the link
    // failed), the player is signed out again, so the screens say so and CONNECT asks again.
    if (!s.linked && !s.cancelled && engine::SocialSdk::IsLoggedIn()) engine::SocialSdk::LogOut();
    if (end == SignInEnd::TimedOut || end == SignInEnd::Offline)
        engine::Log::Info(std::string("[SocialLogin] ---> ") +
                          (end == SignInEnd::Offline ? "offline" : "no answer in time"));
    ShowBusy(s, false);
    Action<SignInEnd> onEnd = std::move(s.onEnd);
    Invoke(onEnd, end);
}

// Watches the bound. Runs on the social client, which outlives the screens: the sign-in ends even
// when the screen that started it has gone.
engine::Routine Bound(std::shared_ptr<SignIn> signIn) {
    SignIn* s = signIn.get();  // the frame keeps it; the condition only looks
    co_await engine::WaitUntil([s] {
        if (s->over) return true;
        // The sheet waits for the player, not for the network.
        if (engine::SocialSdk::SignInSheetOpen()) {
            s->wait.Restart();
            return false;
        }
        s->wait.Poll();
        return !s->wait.waiting();
    });
    Conclude(*s);
}

}  // namespace

std::string SignInMessage(SignInEnd end_, const GameServices& services_) {
    switch (end_) {
        case SignInEnd::Linked: {
            const FacebookManager* social = services_.social.Get();
            const std::string name = social ? social->userName : "";
            return name.empty() ? "You're connected!" : "Connected as " + name;
        }
        case SignInEnd::Cancelled: return "";
        case SignInEnd::Failed: return "Couldn't connect your account. Try again in a moment";
        case SignInEnd::Offline: return "Connecting needs an internet connection";
        case SignInEnd::TimedOut: return "No answer from the network. Try again in a moment";
        case SignInEnd::AlreadyConnecting: return "Still connecting...";
    }
    return "";
}

bool SigningIn() {
    const std::shared_ptr<SignIn>& s = Current();
    return s && !s->over && s->host;
}

bool SignedInAndLinked(const GameServices& services_) {
    const FacebookManager* social = services_.social.Get();
    const DataManager* data = services_.record.Get();
    const bool linked = data && data->playerData && data->playerData->fbID && !data->playerData->fbID->empty();
    return social && social->IsLoggedIn() && linked && !SigningIn();
}

void AskRankingWithFriends(const GameServices& services_, Action<const RankingJSON&> onRanking, Action<> onFailed) {
    // The friends may come after the screen that asked is gone: the clients are held as handles,
    // and one gone by then ends the wait as a failure.
    FacebookManager* social = services_.social.Get();
    if (!social) {
        Invoke(onFailed);
        return;
    }
    social->WhenFriendsKnown([onRanking = std::move(onRanking), onFailed = std::move(onFailed),
                              client = services_.client, friendsOf = services_.social] {
        NetworkApiManager* api = client.Get();
        const FacebookManager* now = friendsOf.Get();
        if (!api || !now) {
            Invoke(onFailed);
            return;
        }
        api->GetRanking(now->friends, onRanking, onFailed);
    });
}

void LoginAndLinkAccount(const GameServices& services_, Action<> onSignedIn, Action<SignInEnd> onEnd) {
    FacebookManager* social = services_.social.Get();
    if (SigningIn()) return Invoke(onEnd, SignInEnd::AlreadyConnecting);
    if (!social || !engine::Device::internetReachable()) return Invoke(onEnd, SignInEnd::Offline);

    // The link needs the player's uuid: a player the service has never answered for (it was out
    // of reach at start) is asked for now, while the sheet is up.
    if (DataManager* records = services_.record.Get(); records && records->playerData && records->playerData->uuid == 0)
        records->IdentifyIfUnheard(true);

    auto signIn = std::make_shared<SignIn>();
    Current() = signIn;
    signIn->host.Reset(social);
    signIn->record = services_.record;
    signIn->client = services_.client;
    signIn->ticket = signIn->wait.Begin();
    signIn->onEnd = std::move(onEnd);
    ShowBusy(*signIn, true);

    std::weak_ptr<SignIn> weak = signIn;
    auto failed = [weak](bool byPlayer) {
        if (auto s = weak.lock(); s && s->wait.Fail(s->ticket)) {
            s->cancelled = byPlayer;
            Conclude(*s);
        }
    };
    social->Login(
        [weak, onSignedIn = std::move(onSignedIn)](const std::vector<std::string>& who) {
            std::shared_ptr<SignIn> s = weak.lock();
            if (!s || !s->wait.waiting()) return;  // given up on already
            // The link is a request of its own, with a bound of its own.
            s->wait.Restart();
            Invoke(onSignedIn);
            DataManager* data = s->record.Get();
            const std::int64_t uuid = data && data->playerData ? data->playerData->uuid : 0;
            if (uuid == 0) {
                // Still no answer on who the player is: asked again, for the next try.
                engine::Log::Info("Facebook Sync ---> FAILED! (the service does not know this player yet)");
                if (data) data->IdentifyIfUnheard(true);
                if (s->wait.Fail(s->ticket)) Conclude(*s);
                return;
            }
            const std::string& id = who.at(0);
            auto linked = [weak, id] {
                std::shared_ptr<SignIn> now = weak.lock();
                if (!now || !now->wait.Answer(now->ticket)) return;  // too late: the player was told already
                now->linked = true;
                // The record reconciliation leaves the social id alone, so the link writes it itself:
                // the avatar and the feed posts of later runs need it.
                if (DataManager* d = now->record.Get(); d && d->playerData) {
                    d->playerData->fbID = id;
                    d->SavePlayerData();
                }
                engine::Log::Info("Facebook Sync ---> DONE!");
                Conclude(*now);
                // The picture may have come (or failed) before the id was known: show it or ask again.
                if (const FacebookManager* client = now->host.Get())
                    if (SocialScreen* screen = client->Screen()) screen->ShowSocialAvatar();
            };
            auto linkFailed = [weak] {
                engine::Log::Info("Facebook Sync ---> FAILED!");
                if (std::shared_ptr<SignIn> now = weak.lock(); now && now->wait.Fail(now->ticket)) Conclude(*now);
            };
            const auto token = engine::SocialSdk::CurrentAccessToken();
            if (NetworkApiManager* api = s->client.Get())
                api->SyncFacebookID(uuid, id, who.at(1), token ? token->token : std::string(), linked, linkFailed);
            else
                linkFailed();
        },
        failed);
    social->StartRoutine(Bound(signIn));
}

}  // namespace marblix
