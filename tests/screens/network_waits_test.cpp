// Every screen that waits on the game service or the social network, against a service that
// refuses, one that never answers, one that answers 500, one that answers garbage and one that is
// slow (30 s), with the game's clock moved on: each shows its result or says why within the
// request's bound (at once when the failure is immediate), never leaves its busy indicator on, and
// Home stays usable afterwards.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_manager.hpp"
#include "http/avatar_png.hpp"
#include "items/shop_dialog.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/widgets/text.hpp"
#include "screens/gui_manager_home.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/login_facebook_dialog.hpp"
#include "screens/ranking_dialog.hpp"
#include "screens/social_login.hpp"
#include "screens_fixture.hpp"
#include "service/fake_game_service.hpp"
#include "service/service_test_support.hpp"
#include "social/facebook_manager.hpp"
#include "platform/core/scene_manager.hpp"
#include "ui/network_wait.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::screentest {
namespace {

using clienttest::Reply;
using engine::SocialSdk;
using testsupport::ScopedSetting;

constexpr const char* kSocialId = "1000000001";
constexpr double kSlowSeconds = 30;

enum class Fault { Refused, Silent, Failing, Garbled, Slow };

std::string FaultName(Fault f) {
    switch (f) {
        case Fault::Refused: return "Refused";
        case Fault::Silent: return "Silent";
        case Fault::Failing: return "Failing";
        case Fault::Garbled: return "Garbled";
        case Fault::Slow: return "Slow";
    }
    return "?";
}

class NetworkWaitsTest;

void PrintTo(Fault f, std::ostream* os) { *os << FaultName(f); }

// A screen as the player opens it, and what it shows.
struct WaitingScreen {
    const char* name;
    std::vector<std::string> paths;  // the requests the fault is put on
    // True: the screen waits on those requests and reports their failure; false: it shows its
    // result without them (they only add to it), within `soon` seconds whatever they do.
    bool reports;
    double soon;
    // False when its requests share their address with those the screen needs first (the graph's
    // pictures and friends with the sign-in's name): refusing that address is another row's case.
    bool refusable;
    std::function<void(NetworkWaitsTest&)> before;  // what the player has done before the fault (may be empty)
    std::function<void(NetworkWaitsTest&)> open;
    std::function<bool(NetworkWaitsTest&)> busy;
    std::function<bool(NetworkWaitsTest&)> result;
    std::function<std::string(NetworkWaitsTest&)> message;  // empty: none shown
    std::string failedText, timedOutText;
};

void PrintTo(const WaitingScreen& s, std::ostream* os) { *os << s.name; }

class NetworkWaitsTest : public ScreensTest, public ::testing::WithParamInterface<std::tuple<WaitingScreen, Fault>> {
public:
    using ScreensTest::DialogPart;
    using ScreensTest::FindAnywhere;
    using ScreensTest::FindDeep;
    using ScreensTest::group;
    using ScreensTest::Tap;
    using ScreensTest::tw;
    void SetUp() override {
        ScreensTest::SetUp();
        SocialSdk::Reset();
        TutorialDone();
        PlayerData record;
        record.uuid = 777;
        record.userName = "Player1234";
        record.gold = 1000;
        Ok("CL_CheckIdentify", Reply{200, clienttest::PlayerAnswer(record)});
        Ok("CL_FaceBookConnect", Reply{200, clienttest::PlayerAnswer(record)});
        const nlohmann::json list =
            nlohmann::json::array({{{"uuid", 5}, {"fbID", "f0"}, {"name", "Ann"}, {"bestScore", 90}}});
        Ok("CL_GetRanking",
           Reply{200,
                 nlohmann::json{
                     {"respond", 1}, {"normalRankingList", list}, {"arcadeRankingList", list}, {"fbRankingList", list}}
                     .dump()});
        Ok("me", Reply{200, R"({"id":"1000000001","name":"Alex Rivera"})"});
        Ok("me/friends", Reply{200, R"({"data":[{"id":"f0"}]})"});
        Ok(std::string(kSocialId) + "/picture", Reply{200, marblix_service::AvatarPng(kSocialId, 150)});
        Ok("f0/picture", Reply{200, marblix_service::AvatarPng("f0", 150)});
        Ok("CL_BuyItem", Reply{});
        OpenHome();
        ASSERT_TRUE(clienttest::Settle(tw));
        home = tw.world().FindObjectOfType<GUIManager_Home>();
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        for (const auto& path : held) service.Release(path);
        SocialSdk::Reset();
        ScreensTest::TearDown();
    }

    void Ok(const std::string& path, Reply reply) {
        okReplies[path] = reply;
        service.Answer(path, reply);
    }
    void Put(Fault fault, const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            switch (fault) {
                case Fault::Refused: break;
                case Fault::Silent:
                case Fault::Slow:
                    service.Hold(path);
                    held.push_back(path);
                    break;
                case Fault::Failing: service.Answer(path, Reply{500, R"({"respond":1})"}); break;
                case Fault::Garbled: service.Answer(path, Reply{200, "<html><body>Service Unavailable"}); break;
            }
        }
        if (fault == Fault::Refused) {
            refusedService.emplace("service.base_url", testsupport::TestWorld::kNoServiceUrl);
            refusedGraph.emplace("social.graph_url", testsupport::TestWorld::kNoServiceUrl);
        }
    }
    void Mend(const std::vector<std::string>& paths) {
        refusedService.reset();
        refusedGraph.reset();
        for (const auto& path : paths) service.Answer(path, okReplies.at(path));
        for (const auto& path : held) service.Release(path);
        held.clear();
    }

    // Steps until done() or `clockSeconds` of the game's clock have passed. The first frames give
    // loopback answers a few milliseconds of real time each; later ones mostly move the clock.
    bool Within(double clockSeconds, const std::function<bool()>& done) {
        const int frames = static_cast<int>(clockSeconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            tw.Step(1);
            if (i < 180 || i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(i < 180 ? 5 : 2));
        }
        return done();
    }

    // The sign-in sheet is up: the player continues.
    void Continue() {
        ASSERT_TRUE(Within(1, [] { return SocialSdk::SignInSheetOpen(); }));
        ASSERT_TRUE(SocialSdk::AnswerSignIn(true));
    }
    RankingDialog* Rankings() { return dynamic_cast<RankingDialog*>(DialogManager::CurrentDialog()); }
    LoginFacebookDialog* LoginDialog() { return dynamic_cast<LoginFacebookDialog*>(DialogManager::CurrentDialog()); }
    std::string Notice() {
        engine::Text* t = home->notice.Get();
        return t && t->transform().parent()->gameObject().activeSelf() ? t->text : "";
    }

    // After it all, Home answers: whatever is open closes with the back key, and SHOP opens the shop.
    void HomeStillAnswers() {
        for (int i = 0; i < 3 && (DialogManager::isHaveDialog() || PopupManager::isHavePopup()); ++i) {
            tw.PressKey(engine::Key::Escape);
            tw.RunSeconds(0.8);
        }
        ASSERT_FALSE(DialogManager::isHaveDialog());
        EXPECT_FALSE(home->loading->activeSelf());
        Tap(FindAnywhere("ShopBtn"));
        tw.RunSeconds(0.5);
        EXPECT_NE(dynamic_cast<ShopDialog*>(DialogManager::CurrentDialog()), nullptr);
    }

    clienttest::FakeGameService service;
    SocialSettings account{service.BaseUrl(), kSocialId};
    std::map<std::string, Reply> okReplies;
    std::vector<std::string> held;
    std::optional<ScopedSetting> refusedService, refusedGraph;
    GUIManager_Home* home = nullptr;
    int hammersBefore = 0;
};

bool HomeBusy(NetworkWaitsTest& t) { return t.home->loading->activeSelf(); }

bool RankingsBusy(NetworkWaitsTest& t) {
    RankingDialog* d = t.Rankings();
    return d && d->loading->activeSelf() && d->loading->Find("Spinner")->activeSelf();
}
bool RankingsShown(NetworkWaitsTest& t) {
    RankingDialog* d = t.Rankings();
    return d && !d->loading->activeSelf() && d->normalRanking->activeSelf();
}
std::string RankingsSay(NetworkWaitsTest& t) {
    RankingDialog* d = t.Rankings();
    const bool shown = d && d->loading->activeSelf() && d->status->gameObject().activeSelf();
    return shown ? d->status->text : "";
}
std::string RankingsMessage(NetworkWaitsTest& t) {
    const std::string said = RankingsSay(t);
    // Lists that did not come can be asked for again.
    if (!said.empty()) EXPECT_TRUE(t.Rankings()->tryAgainBtn->activeSelf());
    return said;
}

void OpenRankings(NetworkWaitsTest& t) { t.Tap(t.FindAnywhere("RankingBtn")); }

void OpenRankingsAndWait(NetworkWaitsTest& t) {
    OpenRankings(t);
    ASSERT_TRUE(t.Within(2, [&] { return RankingsShown(t); }));
}

void SignInInRankings(NetworkWaitsTest& t) {
    t.Tap(t.Rankings()->loginBtn.Get());
    t.Continue();
}

void SignInOnHome(NetworkWaitsTest& t) {
    t.Tap(t.FindAnywhere("FbBtn"));
    t.Continue();
}

bool LinkedOnHome(NetworkWaitsTest& t) {
    return SignedInAndLinked(t.home->services) && !HomeBusy(t) &&
           t.home->connectCaption->text == GUIManager_Home::kSignedInCaption;
}

const std::vector<WaitingScreen>& Screens() {
    static const std::vector<WaitingScreen> screens = {
        {"Rankings",
         {"CL_GetRanking"},
         true,
         0,
         true,
         {},
         OpenRankings,
         RankingsBusy,
         RankingsShown,
         RankingsMessage,
         RankingDialog::kFailedMessage,
         RankingDialog::kTimedOutMessage},
        {"SignInOnHome",
         {"me", "CL_FaceBookConnect"},
         true,
         0,
         true,
         {},
         SignInOnHome,
         HomeBusy,
         [](NetworkWaitsTest& t) { return LinkedOnHome(t) && t.Notice() == "Connected as Alex Rivera"; },
         [](NetworkWaitsTest& t) { return LinkedOnHome(t) ? "" : t.Notice(); },
         SignInMessage(SignInEnd::Failed),
         SignInMessage(SignInEnd::TimedOut)},
        {"AccountLinkOnHome",
         {"CL_FaceBookConnect"},
         true,
         0,
         true,
         {},
         SignInOnHome,
         HomeBusy,
         [](NetworkWaitsTest& t) { return LinkedOnHome(t); },
         [](NetworkWaitsTest& t) { return LinkedOnHome(t) ? "" : t.Notice(); },
         SignInMessage(SignInEnd::Failed),
         SignInMessage(SignInEnd::TimedOut)},
        {"LoginDialog",
         {"me", "CL_FaceBookConnect"},
         true,
         0,
         true,
         {},
         [](NetworkWaitsTest& t) {
             t.Tap(t.FindAnywhere("PlayerBadge"));
             t.tw.RunSeconds(0.5);
             ASSERT_NE(t.LoginDialog(), nullptr);
             t.Tap(t.DialogPart("FbLoginBtn"));
             t.Continue();
         },
         HomeBusy,
         [](NetworkWaitsTest& t) {
             return t.LoginDialog() && t.LoginDialog()->message->text == "Connected as Alex Rivera";
         },
         [](NetworkWaitsTest& t) -> std::string {
             LoginFacebookDialog* d = t.LoginDialog();
             if (!d || d->message->text == "Connected as Alex Rivera") return "";
             if (d->message->text == LoginFacebookDialog::kConnecting) return "";
             EXPECT_EQ(d->buttonLabel->text, "TRY AGAIN");
             return d->message->text;
         },
         SignInMessage(SignInEnd::Failed),
         SignInMessage(SignInEnd::TimedOut)},
        // Signing in from inside the rankings: the outcome stands in the lists' place for a moment.
        {"SignInInRankings",
         {"me", "CL_FaceBookConnect"},
         true,
         0,
         true,
         OpenRankingsAndWait,
         SignInInRankings,
         [](NetworkWaitsTest& t) { return HomeBusy(t) || RankingsBusy(t); },
         [](NetworkWaitsTest& t) {
             return RankingsShown(t) && t.Rankings()->inviteBtn->activeSelf() && SignedInAndLinked(t.home->services);
         },
         RankingsSay,
         SignInMessage(SignInEnd::Failed),
         SignInMessage(SignInEnd::TimedOut)},
        // The friends the rankings wait for after a sign-in inside them: at most the friends' wait.
        {"FriendsAfterSignIn",
         {"me/friends"},
         false,
         FacebookManager::kFriendsWaitSeconds + 2,
         false,
         OpenRankingsAndWait,
         SignInInRankings,
         RankingsBusy,
         [](NetworkWaitsTest& t) { return RankingsShown(t) && t.Rankings()->inviteBtn->activeSelf(); },
         RankingsMessage,
         "",
         ""},
        // The player's picture on Home after signing in: never waited on; the default shows meanwhile.
        {"AvatarOnHome",
         {std::string(kSocialId) + "/picture"},
         false,
         1,
         false,
         {},
         SignInOnHome,
         HomeBusy,
         // Linked at once; without its picture the frame keeps the default silhouette.
         [](NetworkWaitsTest& t) { return LinkedOnHome(t) && !t.home->avatar->activeSelf(); },
         [](NetworkWaitsTest&) { return std::string(); },
         "",
         ""},
        // A purchase is the player's at once; its report to the service is not waited on.
        {"PurchaseConfirmation",
         {"CL_BuyItem"},
         false,
         1,
         true,
         {},
         [](NetworkWaitsTest& t) {
             t.hammersBefore = DataManager::instance()->GetHammerCount();
             t.Tap(t.FindAnywhere("ShopBtn"));
             t.tw.RunSeconds(0.4);
             t.Tap(t.DialogPart("HammerBuyBtn"));
             t.tw.RunSeconds(0.4);
             ASSERT_NE(PopupManager::CurrentPopup(), nullptr);
             t.Tap(t.FindDeep(&PopupManager::CurrentPopup()->gameObject(), "OkBtn"));
         },
         [](NetworkWaitsTest&) { return false; },
         [](NetworkWaitsTest& t) {
             return !PopupManager::isHavePopup() && DataManager::instance()->GetHammerCount() == t.hammersBefore + 1;
         },
         [](NetworkWaitsTest&) { return std::string(); },
         "",
         ""},
    };
    return screens;
}

TEST_P(NetworkWaitsTest, TheWaitEndsWithTheResultOrSaysWhyAndHomeStillAnswers) {
    const auto& [screen, fault] = GetParam();
    if (fault == Fault::Refused && !screen.refusable) GTEST_SKIP() << "its address is refused in the sign-in rows";
    if (screen.before) screen.before(*this);
    ASSERT_FALSE(HasFatalFailure());
    Put(fault, screen.paths);
    screen.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto ended = [&] { return !screen.busy(*this) && (screen.result(*this) || !screen.message(*this).empty()); };

    if (!screen.reports) {
        ASSERT_TRUE(Within(screen.soon, [&] { return screen.result(*this) && !screen.busy(*this); }));
        EXPECT_EQ(screen.message(*this), "");
    } else if (fault == Fault::Slow) {
        // Still waiting, with nothing said, when the answer comes after 30 s: then it shows.
        EXPECT_FALSE(Within(kSlowSeconds, ended));
        EXPECT_TRUE(screen.busy(*this));
        Mend(screen.paths);
        ASSERT_TRUE(Within(2, [&] { return screen.result(*this) && !screen.busy(*this); }));
    } else if (fault == Fault::Silent) {
        // No answer: the busy indicator turns until the bound, then the screen says so.
        EXPECT_FALSE(Within(NetworkWait::kBoundSeconds - 1, ended));
        EXPECT_TRUE(screen.busy(*this));
        ASSERT_TRUE(Within(2, ended));
        EXPECT_EQ(screen.message(*this), screen.timedOutText);
    } else {
        // An immediate failure is said at once.
        ASSERT_TRUE(Within(2, ended));
        EXPECT_FALSE(screen.result(*this));
        EXPECT_EQ(screen.message(*this), screen.failedText);
    }
    EXPECT_FALSE(screen.busy(*this));
    if (fault != Fault::Slow) Mend(screen.paths);
    HomeStillAnswers();
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenEveryFault, NetworkWaitsTest,
    ::testing::Combine(::testing::ValuesIn(Screens()),
                       ::testing::Values(Fault::Refused, Fault::Silent, Fault::Failing, Fault::Garbled, Fault::Slow)),
    [](const auto& row) { return std::string(std::get<0>(row.param).name) + "_" + FaultName(std::get<1>(row.param)); });

class UnreachableServiceTest : public NetworkWaitsTest {};

// The player's report: after "Continue as ..." with the service out of reach, Home stayed dimmed
// under LOADING and nothing on it answered. Now it says so at once and everything answers.
TEST_F(UnreachableServiceTest, SigningInLeavesHomeUsableAndNormalStarts) {
    Put(Fault::Refused, {});
    Tap(FindAnywhere("FbBtn"));
    Continue();
    ASSERT_TRUE(Within(2, [&] { return !HomeBusy(*this); }));
    EXPECT_EQ(Notice(), SignInMessage(SignInEnd::Failed));
    EXPECT_FALSE(SocialSdk::IsLoggedIn());  // CONNECT asks again
    EXPECT_EQ(home->connectCaption->text, GUIManager_Home::kConnectCaption);
    Tap(&group().buttons[group().centerIndex]->gameObject());
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
}

// While the sign-in waits, Home is not covered: its busy ring sits on CONNECT and takes no taps.
TEST_F(UnreachableServiceTest, WhileTheLinkIsSlowTheShopOpensAndConnectSaysItIsStillAtIt) {
    Put(Fault::Slow, {"CL_FaceBookConnect"});
    Tap(FindAnywhere("FbBtn"));
    Continue();
    ASSERT_TRUE(Within(2, [&] { return service.Waiting("CL_FaceBookConnect") == 1; }));
    EXPECT_TRUE(HomeBusy(*this));
    EXPECT_EQ(home->connectCaption->text, GUIManager_Home::kConnectingCaption);
    Tap(FindAnywhere("FbBtn"));
    EXPECT_EQ(Notice(), SignInMessage(SignInEnd::AlreadyConnecting));
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    Tap(FindAnywhere("ShopBtn"));
    tw.RunSeconds(0.5);
    EXPECT_NE(dynamic_cast<ShopDialog*>(DialogManager::CurrentDialog()), nullptr);
    Mend({"CL_FaceBookConnect"});
    ASSERT_TRUE(Within(2, [&] { return LinkedOnHome(*this); }));
}

// A service 30 s slow on every request: the name and then the link take a minute together, each
// within its own bound, and the player ends up signed in.
TEST_F(UnreachableServiceTest, ASlowNameAndASlowLinkEachHaveTheirOwnBound) {
    Put(Fault::Slow, {"me", "CL_FaceBookConnect"});
    Tap(FindAnywhere("FbBtn"));
    Continue();
    EXPECT_FALSE(Within(kSlowSeconds, [&] { return !HomeBusy(*this); }));
    service.Release("me");
    ASSERT_TRUE(Within(2, [&] { return service.Waiting("CL_FaceBookConnect") == 1; }));
    EXPECT_FALSE(Within(kSlowSeconds, [&] { return !HomeBusy(*this); }));
    Mend({"me", "CL_FaceBookConnect"});
    ASSERT_TRUE(Within(2, [&] { return LinkedOnHome(*this); }));
    EXPECT_EQ(Notice(), "Connected as Alex Rivera");
}

// Signed in from the rankings with a slow link: the new lists come first, without either button;
// once linked, INVITE shows.
TEST_F(UnreachableServiceTest, RankingsOfferTheInviteOnceASlowLinkIsDone) {
    OpenRankingsAndWait(*this);
    Put(Fault::Slow, {"CL_FaceBookConnect"});
    SignInInRankings(*this);
    ASSERT_TRUE(Within(FacebookManager::kFriendsWaitSeconds + 2,
                       [&] { return RankingsShown(*this) && service.Count("CL_GetRanking") == 2; }));
    EXPECT_FALSE(Rankings()->inviteBtn->activeSelf());
    EXPECT_FALSE(Rankings()->loginBtn->activeSelf());
    Mend({"CL_FaceBookConnect"});
    ASSERT_TRUE(Within(2, [&] { return Rankings()->inviteBtn->activeSelf(); }));
    EXPECT_FALSE(Rankings()->loginBtn->activeSelf());
}

// The rankings' report: LOADING for ever while the request had failed in 2 ms. Now the failure is
// said at once; TRY AGAIN asks again, and so do the rankings by themselves once the service is back.
TEST_F(UnreachableServiceTest, RankingsSayWhyOfferTryAgainAndAskAgainByThemselves) {
    Put(Fault::Refused, {});
    OpenRankings(*this);
    ASSERT_TRUE(Within(2, [&] { return !RankingsMessage(*this).empty(); }));
    EXPECT_EQ(RankingsMessage(*this), RankingDialog::kFailedMessage);
    const int asked = service.Count("CL_GetRanking");

    Tap(Rankings()->tryAgainBtn.Get());
    tw.Step(1);
    EXPECT_TRUE(RankingsBusy(*this));  // the player sees it ask
    ASSERT_TRUE(Within(2, [&] { return !RankingsMessage(*this).empty(); }));

    // Back on its own: within the first pause between tries, without a tap.
    Mend({});
    ASSERT_TRUE(Within(RankingDialog::kFirstRetrySeconds + 1, [&] { return RankingsShown(*this); }));
    EXPECT_GT(service.Count("CL_GetRanking"), asked);
    EXPECT_EQ(RankingDialog::ListOf(Rankings()->normalRanking.Get())->items.size(), 1u);
}

// Offline, connecting says why instead of nothing.
TEST_F(UnreachableServiceTest, ConnectingOfflineSaysItNeedsTheNetwork) {
    tw.SetOffline(true);
    Tap(FindAnywhere("FbBtn"));
    tw.Step(1);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    EXPECT_FALSE(HomeBusy(*this));
    EXPECT_EQ(Notice(), SignInMessage(SignInEnd::Offline));
    tw.SetOffline(false);
}

}  // namespace
}  // namespace marblix::screentest

namespace marblix::screentest {
namespace {

// A new player whose first start found the service out of reach: once it is back, connecting
// still links, the service being asked first who the player is.
class NewPlayerTest : public ScreensTest {
protected:
    clienttest::FakeGameService service;
    SocialSettings account{service.BaseUrl(), kSocialId};
};

TEST_F(NewPlayerTest, ConnectingAfterAStartWithoutTheServiceLinksOnceItIsBack) {
    PlayerData record;
    record.uuid = 4242;
    service.Answer("CL_CheckIdentify", Reply{200, clienttest::PlayerAnswer(record)});
    service.Answer("CL_FaceBookConnect", Reply{200, clienttest::PlayerAnswer(record)});
    service.Answer("me", Reply{200, R"({"id":"1000000001","name":"Alex Rivera"})"});
    {
        ScopedSetting down{"service.base_url", testsupport::TestWorld::kNoServiceUrl};
        OpenHome();
        ASSERT_TRUE(clienttest::Settle(tw));
    }
    ASSERT_EQ(DataManager::instance()->playerData->uuid, 0);
    ASSERT_EQ(service.Count("CL_CheckIdentify"), 0);

    service.Hold("me");  // the name comes after the record, as a player's tap on the sheet would
    Tap(FindAnywhere("FbBtn"));
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::AnswerSignIn(true));
    ASSERT_TRUE(clienttest::StepUntil(tw, [] { return DataManager::instance()->playerData->uuid == 4242; }));
    service.Release("me");
    ASSERT_TRUE(clienttest::StepUntil(tw, [] { return SignedInAndLinked(GUIManager_Home::instance()->services); }));
    ASSERT_EQ(service.Count("CL_FaceBookConnect"), 1);
    EXPECT_EQ(service.Calls("CL_FaceBookConnect")[0].Param("uuid"), "4242");
}

}  // namespace
}  // namespace marblix::screentest
