// The ranking dialog as a player meets it, opened from Home against a scripted service and graph:
// the recycled rows of lists of every length, pictures that come late, the player's own row, the
// tabs, signing in from the dialog and inviting.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/base_grid.hpp"
#include "board/replay_watch.hpp"
#include "data/data_manager.hpp"
#include "http/avatar_png.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/sdk/share_sheet.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/audio_manager.hpp"
#include "rules/replay.hpp"
#include "screens/daily_card_info.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/invite_text.hpp"
#include "screens/ranking_dialog.hpp"
#include "screens/ranking_item.hpp"
#include "screens_fixture.hpp"
#include "service/fake_game_service.hpp"
#include "service/service_test_support.hpp"
#include "social/facebook_manager.hpp"
#include "support/recorded_games.hpp"

namespace marblix::screentest {
namespace {

using clienttest::Reply;
using engine::Log;
using engine::ShareSheet;
using engine::SocialSdk;
using testsupport::ScopedSetting;

// Other entries get uuids from 1000 upwards, so 777 can match only the entry that a test marks as
// the player's own.
constexpr std::int64_t kOwnUuid = 777;
constexpr const char* kOwnSocialId = "1000000001";

// Entry i of a list: social id "f<i>", scores falling with the rank.
nlohmann::json Entries(int n, int ownAt = -1) {
    // Starting from an explicit array makes a list of length zero an empty JSON array instead of
    // null.
    nlohmann::json list = nlohmann::json::array();
    // ownAt counts from 0, so 3 marks the entry of rank 4, and the default of -1 marks none.
    // Scores drop by 10 a rank, from 100000 at the top.
    for (int i = 0; i < n; ++i)
        list.push_back({{"uuid", i == ownAt ? kOwnUuid : 1000 + i},
                        {"fbID", "f" + std::to_string(i)},
                        {"name", "Player " + std::to_string(i + 1)},
                        {"bestScore", 100000 - i * 10}});
    return list;
}

// Runs the ranking dialog against scripted answers. A test replaces the ranking answer before the
// request it is meant for, then opens the dialog through Home and reads its lists.
class RankingDialogTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The sign-in and share helpers keep static state, so they are reset before and after each
        // test to keep one test from affecting the next.
        SocialSdk::Reset();
        ShareSheet::Reset();
        // The sign-in test counts a log line and expects exactly one, so lines from earlier work
        // have to go.
        Log::ClearCaptured();
        PlayerData record;
        record.uuid = kOwnUuid;
        record.userName = "Me";
        record.normalBestScore = 1234;
        // The answers have to be scripted before OpenHome, because the player record is already
        // requested while Home starts.
        service.Answer("CL_CheckIdentify", Reply{200, clienttest::PlayerAnswer(record)});
        service.Answer("CL_FaceBookConnect", Reply{200, clienttest::PlayerAnswer(record)});
        AnswerRanking(Entries(3), Entries(3), Entries(0));
        service.Answer("me", Reply{200, R"({"id":"1000000001","name":"Alex Rivera"})"});
        service.Answer("me/friends", Reply{200, R"({"data":[{"id":"f0"},{"id":"f1"}]})"});
        // A hundred pictures cover the longest list used here, ids f0 to f99.
        for (int i = 0; i < 100; ++i) AnswerPicture("f" + std::to_string(i));
        OpenHome();
        ASSERT_TRUE(clienttest::Settle(tw));
        // Confirms that the scripted record has arrived. The own row and the invitation text
        // depend on its uuid and best score.
        ASSERT_EQ(DataManager::instance()->playerData->uuid, kOwnUuid);
    }
    void TearDown() override {
        SocialSdk::Reset();
        ShareSheet::Reset();
        ScreensTest::TearDown();
    }

    // Sets the answer for later ranking requests. A dialog that has already filled its lists does
    // not change until it asks again.
    void AnswerRanking(const nlohmann::json& normal, const nlohmann::json& arcade, const nlohmann::json& friends) {
        const nlohmann::json answer = {
            {"respond", 1}, {"normalRankingList", normal}, {"arcadeRankingList", arcade}, {"fbRankingList", friends}};
        service.Answer("CL_GetRanking", Reply{200, answer.dump()});
    }
    void AnswerPicture(const std::string& id) {
        service.Answer(id + "/picture", Reply{200, marblix_service::AvatarPng(id, 150)});
    }

    // Home's ranking button, then until the lists are filled.
    RankingDialog* OpenRankings() {
        // Returns null when the tap opened another dialog or the loading panel never went away, so
        // callers assert the result before using it.
        Tap(Find("RankingBtn"));
        auto* dialog = dynamic_cast<RankingDialog*>(DialogManager::CurrentDialog());
        if (!dialog) return nullptr;
        const bool filled = clienttest::StepUntil(tw, [&] { return !dialog->loading->activeSelf(); });
        // Two further steps let the rows settle after the loading panel has gone.
        tw.Step(2);
        return filled ? dialog : nullptr;
    }
    engine::GameObject* Find(const std::string& name) { return FindAnywhere(name); }
    static InfiniteScrollView& List(const engine::Handle<engine::GameObject>& panel) {
        return *RankingDialog::ListOf(panel.Get());
    }
    // Live rows under the list's grid (recycled rows are the same objects moved).
    static int LiveRows(InfiniteScrollView& list) {
        // Counts the objects under the grid instead of list.items, so a row left behind outside
        // the list's own record would be noticed. Destroyed objects can still be among the
        // children and are skipped.
        int n = 0;
        for (const auto& c : list.content->gameObject().Find("Grid")->children())
            if (!c->IsDestroyed() && c->GetComponent<RankingItem>()) ++n;
        return n;
    }
    // The ranks come in the order of list.items, which runs from the top row to the bottom one.
    static std::vector<int> Ranks(InfiniteScrollView& list) {
        std::vector<int> ranks;
        for (const auto& h : list.items) ranks.push_back(h->shownRank());
        return ranks;
    }
    static std::string Shown(const engine::Handle<engine::Text>& t) { return t->text; }
    // Scrolls as a flick to an end would, a position change at a time, until the rows stop moving.
    void ScrollToEnd(InfiniteScrollView& list, bool bottom) {
        // A normalized position of 0 is the bottom and 1 the top. The position is set again on
        // each round because recycling may need several frames to reach the end. The loop stops
        // once count has stayed the same for five steps, or after 600 rounds.
        auto* scroll = list.gameObject().GetComponent<engine::ScrollView>();
        for (int still = 0, i = 0; still < 5 && i < 600; ++i) {
            const int before = list.count;
            scroll->SetVerticalNormalizedPosition(bottom ? 0.0f : 1.0f);
            tw.Step(1);
            still = list.count == before ? still + 1 : 0;
        }
    }

    // The order of these two members matters: account takes its address from service, so service
    // has to be constructed first, and it is also destroyed last.
    clienttest::FakeGameService service;
    SocialSettings account{service.BaseUrl(), kOwnSocialId};
};

TEST_F(RankingDialogTest, ListsOfEveryLengthKeepAtMostEightRowsAndRecycleThem) {
    struct Case {
        int entries;
        int rows;
        int lastCount;
    };
    // With 100 entries there are 8 rows, and at the bottom 100 - 8 = 92 entries lie above them.
    // Lists of up to 8 entries have nothing to recycle, so their count stays 0.
    for (const Case c : {Case{0, 0, 0}, Case{5, 5, 0}, Case{8, 8, 0}, Case{100, 8, 92}}) {
        SCOPED_TRACE(c.entries);
        AnswerRanking(Entries(c.entries), Entries(0), Entries(0));
        RankingDialog* dialog = OpenRankings();
        ASSERT_NE(dialog, nullptr);
        InfiniteScrollView& list = List(dialog->normalRanking);
        EXPECT_EQ(LiveRows(list), c.rows);
        // The cap is not clamped: 5 entries give -3 and an empty list gives -8, while count itself
        // must still stay at 0.
        EXPECT_EQ(list.countCap, c.entries - 8);
        // Before scrolling, the content is only as high as its live rows, so 100 entries start
        // with the height of 8.
        EXPECT_FLOAT_EQ(list.content->size().y, static_cast<float>(c.rows) * list.itemHeight);
        EXPECT_EQ(dialog->normalRanking->Find("Empty")->activeSelf(), c.entries == 0);
        // An empty list has no first row, and calling front() on it would be undefined.
        if (c.rows > 0) {
            EXPECT_EQ(Ranks(list).front(), 1);
            EXPECT_EQ(Shown(list.items.front()->name), "Player 1");
        }

        ScrollToEnd(list, true);
        EXPECT_EQ(list.count, c.lastCount);
        EXPECT_EQ(LiveRows(list), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(Ranks(list).back(), c.entries);
            EXPECT_EQ(Shown(list.items.back()->rank), std::to_string(c.entries) + ". ");
            // For 100 entries the last score is 100000 - 99 * 10 = 99010, which shows that the
            // recycled row took over the data as well as the rank.
            EXPECT_EQ(Shown(list.items.back()->score), std::to_string(100000 - (c.entries - 1) * 10));
            // Top to bottom, one rank after the other, each row a row height below the last.
            for (std::size_t k = 1; k < list.items.size(); ++k) {
                EXPECT_EQ(list.items[k]->shownRank(), list.items[k - 1]->shownRank() + 1);
                // Positions grow upwards, so each lower row has a smaller y.
                EXPECT_FLOAT_EQ(list.items[k]->rectTransform->anchoredPosition.y,
                                list.items[k - 1]->rectTransform->anchoredPosition.y - list.itemHeight);
            }
        }

        ScrollToEnd(list, false);
        EXPECT_EQ(list.count, 0);
        if (c.rows > 0) {
            EXPECT_EQ(Ranks(list).front(), 1);
        }

        // The dialog has to be gone before the next round, which taps Home's button again and
        // expects a newly filled dialog.
        Tap(DialogPart("CloseBtn"));
        tw.RunSeconds(0.8);
        ASSERT_EQ(DialogManager::CurrentDialog(), nullptr);
    }
}

TEST_F(RankingDialogTest, DraggingOrTheWheelScrollsTheList) {
    AnswerRanking(Entries(20), Entries(0), Entries(0));
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    InfiniteScrollView& list = List(dialog->normalRanking);
    const engine::Vec2 middle = Centre(&list.gameObject());
    // Twelve long drags are meant to reach the end, where count has to stop at 20 - 8 = 12.
    for (int i = 0; i < 12; ++i) tw.Drag(middle - engine::Vec2(0, 150), middle + engine::Vec2(0, 150), 8);
    // Gives the list time to come to rest before its rows are counted.
    tw.RunSeconds(1.5);
    EXPECT_EQ(list.count, 12);
    EXPECT_EQ(Ranks(list).back(), 20);
    EXPECT_EQ(LiveRows(list), 8);

    // The mouse wheel over the list brings the first entries back.
    for (int i = 0; i < 60; ++i) tw.TurnWheel(middle, {0, 1});
    tw.Step(3);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(Ranks(list).front(), 1);
}

TEST_F(RankingDialogTest, PageKeysAndShouldersTurnAPageWithTheRowsInPlace) {
    AnswerRanking(Entries(40), Entries(0), Entries(0));
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    InfiniteScrollView& list = List(dialog->normalRanking);
    // The height of the visible window. A page is this height less one row, so one row's height of
    // the old page stays in sight.
    const float view = list.gameObject().GetComponent<engine::RectTransform>()->size().y;
    // Every row in sight shows: the rows cover the whole window at once, not a frame later.
    auto covered = [&] {
        // The content's y is the distance scrolled, and the rows span from count to count plus
        // their number, in row heights. With rows 100 high, count 3 and 8 rows they cover 300 to
        // 1100, so a window 600 high at 450 is covered.
        const float y = list.content->anchoredPosition.y;
        const float top = list.itemHeight * static_cast<float>(list.count);
        const float bottom = top + list.itemHeight * static_cast<float>(list.items.size());
        return top <= y && y + view <= bottom;
    };
    for (int i = 0; i < 3; ++i) {
        tw.PressKey(engine::Key::PageDown);
        // Checked right after the key press with no extra step, because a gap filled only in the
        // next frame would be visible to the player.
        EXPECT_TRUE(covered()) << "page " << i;
    }
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 3 * (view - list.itemHeight));
    // The left shoulder button turns one page back, from the third to the second.
    tw.PressPad(engine::PadButton::LeftShoulder);
    EXPECT_TRUE(covered());
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 2 * (view - list.itemHeight));
    // Only two pages are left, so the third press has to stop at the top instead of scrolling past
    // it.
    for (int i = 0; i < 3; ++i) tw.PressKey(engine::Key::PageUp);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(Ranks(list).front(), 1);
}

TEST_F(RankingDialogTest, APictureArrivingForARecycledRowIsDropped) {
    AnswerRanking(Entries(20), Entries(0), Entries(0));
    service.Hold("f0/picture");
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    InfiniteScrollView& list = List(dialog->normalRanking);
    RankingItem* row = list.items.front().Get();
    auto social = FacebookManager::instance();
    ASSERT_EQ(row->rankingData().fbID, "f0");
    EXPECT_EQ(row->avatar->sprite, social->avatarDefault);  // still on its way

    ScrollToEnd(list, true);  // the first row now shows one of the last entries
    const std::string nowShown = *row->rankingData().fbID;
    ASSERT_NE(nowShown, "f0");
    ASSERT_TRUE(clienttest::StepUntil(tw, [&] { return social->friendImages.count(nowShown) > 0; }));
    tw.Step(2);
    ASSERT_EQ(row->avatar->sprite, social->friendImages.at(nowShown));

    service.Release("f0/picture");
    ASSERT_TRUE(clienttest::StepUntil(tw, [&] { return social->friendImages.count("f0") > 0; }));
    tw.Step(2);
    EXPECT_EQ(row->avatar->sprite, social->friendImages.at(nowShown));

    // Back at the top, the first entry's row shows its own (now cached) picture.
    ScrollToEnd(list, false);
    EXPECT_EQ(list.items.front()->avatar->sprite, social->friendImages.at("f0"));
}

TEST_F(RankingDialogTest, TheOwnRowIsHighlightedInEveryListItIsIn) {
    AnswerRanking(Entries(12, 3), Entries(12, 10), Entries(4, 0));
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* tab;
        const engine::Handle<engine::GameObject>* panel;
        int ownRank;
    };
    for (const Case c : {Case{RankingDialog::kNormalTab, &dialog->normalRanking, 4},
                         Case{RankingDialog::kArcadeTab, &dialog->arcadeRanking, 11},
                         Case{RankingDialog::kFriendsTab, &dialog->fbRanking, 1}}) {
        SCOPED_TRACE(c.tab);
        Tap(DialogPart(c.tab));
        InfiniteScrollView& list = List(*c.panel);
        ScrollToEnd(list, c.ownRank > 8);
        int lit = 0;
        for (const auto& row : list.items) {
            const bool own = row->shownRank() == c.ownRank;
            EXPECT_EQ(row->focus->activeSelf(), own) << "rank " << row->shownRank();
            lit += row->focus->activeSelf() ? 1 : 0;
            // Each row reads the dialog's context: its record finds the own row, its client the pictures.
            EXPECT_TRUE(row->record && row->record == dialog->services.record) << "rank " << row->shownRank();
            EXPECT_TRUE(row->social && row->social == dialog->services.social) << "rank " << row->shownRank();
        }
        EXPECT_EQ(lit, 1);
    }
}

TEST_F(RankingDialogTest, MedalsAndFramesFollowTheRank) {
    AnswerRanking(Entries(5), Entries(0), Entries(0));
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    InfiniteScrollView& list = List(dialog->normalRanking);
    // Fatal on purpose, because the loop below indexes five rows.
    ASSERT_EQ(list.items.size(), 5u);
    const std::vector<std::string> medals{"Gold", "Silver", "Bronze", "Normal", "Normal"};
    for (std::size_t k = 0; k < 5; ++k) {
        RankingItem& row = *list.items[k];
        EXPECT_TRUE(row.gameObject().Find(medals[k])->activeSelf());
        // Each activeSelf adds 0 or 1, so a sum of 1 means that no second medal is lit beside the
        // expected one.
        EXPECT_EQ(
            row.Gold->activeSelf() + row.Silver->activeSelf() + row.Bronze->activeSelf() + row.Normal->activeSelf(), 1);
        // The first three ranks have frames of their own, and later ones share the fourth: k = 4
        // is limited to index 3.
        EXPECT_EQ(row.border->sprite, row.frames[std::min<std::size_t>(k, 3)]);
    }
}

TEST_F(RankingDialogTest, TabsShowTheirOwnList) {
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    auto shown = [&] {
        return std::vector<bool>{dialog->normalRanking->activeSelf(), dialog->arcadeRanking->activeSelf(),
                                 dialog->todayRanking->activeSelf(), dialog->fbRanking->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    engine::AudioSource* slide = AudioManager::instance()->playSlide;
    ASSERT_NE(slide, nullptr);
    tw.RunSeconds(1);
    ASSERT_FALSE(slide->isPlaying());
    Tap(DialogPart(RankingDialog::kArcadeTab));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(slide->isPlaying());  // the tabs slide
    Tap(DialogPart(RankingDialog::kTodayTab));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    Tap(DialogPart(RankingDialog::kFriendsTab));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // Signed out, the empty friends list says how to fill it.
    engine::GameObject* hint = dialog->fbRanking->Find("Empty");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(hint->GetComponent<engine::Text>()->text, RankingDialog::kConnectForFriends);
    Tap(DialogPart(RankingDialog::kNormalTab));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(RankingDialogTest, TheTodayTabStartsOverAtUtcMidnight) {
    constexpr int kDay = 20457;
    std::int64_t now = std::int64_t{kDay} * 86400 + 23 * 3600 + 59 * 60 + 58;  // 23:59:58 UTC
    GameManager::instance()->utcClock = [&now] { return now; };
    nlohmann::json answer = {{"respond", 1},
                             {"normalRankingList", Entries(3)},
                             {"arcadeRankingList", Entries(0)},
                             {"fbRankingList", Entries(0)},
                             {"dailyRankingList", Entries(4)},
                             {"day", kDay}};
    service.Answer("CL_GetRanking", Reply{200, answer.dump()});
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    Tap(DialogPart(RankingDialog::kTodayTab));
    EXPECT_EQ(LiveRows(List(dialog->todayRanking)), 4);
    EXPECT_FALSE(dialog->todayRanking->Find("Empty")->activeSelf());
    const int asked = service.Count("CL_GetRanking");

    // Midnight: the day's list goes at once and the new day's is asked for; the service's new
    // day has no scores yet.
    answer["dailyRankingList"] = Entries(0);
    answer["day"] = kDay + 1;
    service.Answer("CL_GetRanking", Reply{200, answer.dump()});
    now += 3;
    tw.Step(1);
    EXPECT_EQ(LiveRows(List(dialog->todayRanking)), 0);
    engine::GameObject* hint = dialog->todayRanking->Find("Empty");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(hint->GetComponent<engine::Text>()->text, RankingDialog::kNoScoresToday);
    ASSERT_TRUE(clienttest::Settle(tw));
    tw.RunSeconds(0.5);
    EXPECT_EQ(service.Count("CL_GetRanking"), asked + 1);
    EXPECT_TRUE(dialog->todayRanking->activeSelf());  // still the tab the player is on
    EXPECT_EQ(LiveRows(List(dialog->todayRanking)), 0);
    EXPECT_EQ(LiveRows(List(dialog->normalRanking)), 3);  // the other lists stay

    // Later on the same day nothing is asked again by itself.
    now += 3600;
    tw.Step(1);
    EXPECT_EQ(service.Count("CL_GetRanking"), asked + 1);  // not a new day: not asked again by itself
}

TEST_F(RankingDialogTest, TappingATodayRowOrTheOwnBestWatchesThatGame) {
    constexpr int kDay = 20457;
    GameManager::instance()->utcClock = [] { return std::int64_t{kDay} * 86400 + 3600; };
    const testing_support::RecordedGame game = testing_support::PlayDailyGame(kDay);
    nlohmann::json answer = {{"respond", 1},
                             {"normalRankingList", Entries(3, 1)},
                             {"arcadeRankingList", Entries(0)},
                             {"fbRankingList", Entries(0)},
                             {"dailyRankingList", Entries(3)},
                             {"day", kDay}};
    service.Answer("CL_GetRanking", Reply{200, answer.dump()});
    service.Answer("CL_GetReplay", Reply{200, nlohmann::json{{"respond", 1}, {"replay", game.replay}}.dump()});
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);

    // Another player's all-time row: nothing to watch there.
    Tap(&List(dialog->normalRanking).items[0]->border->gameObject());
    ASSERT_TRUE(clienttest::Settle(tw));
    EXPECT_EQ(service.Count("CL_GetReplay"), 0);
    // The player's own best is asked for by its row.
    Tap(&List(dialog->normalRanking).items[1]->border->gameObject());
    ASSERT_TRUE(clienttest::Settle(tw));
    ASSERT_EQ(service.Count("CL_GetReplay"), 1);
    EXPECT_EQ(service.Calls("CL_GetReplay")[0].Param("uuid"), std::to_string(kOwnUuid));
    EXPECT_EQ(service.Calls("CL_GetReplay")[0].Param("mode"), "0");
    tw.RunSeconds(1.5);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");

    // From Home again: a row of today's board is watched on the board.
    OpenHome();
    dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    Tap(DialogPart(RankingDialog::kTodayTab));
    Tap(&List(dialog->todayRanking).items[2]->border->gameObject());
    ASSERT_TRUE(clienttest::Settle(tw));
    ASSERT_EQ(service.Count("CL_GetReplay"), 2);
    const auto asked = service.Calls("CL_GetReplay")[1];
    EXPECT_EQ(asked.Param("uuid"), "1002");
    EXPECT_EQ(asked.Param("mode"), "2");
    EXPECT_EQ(asked.Param("day"), std::to_string(kDay));
    tw.RunSeconds(1.5);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
    auto* watch = tw.world().FindObjectOfType<ReplayWatch>();
    ASSERT_NE(watch, nullptr);
    watch->SeekTo(game.turns);
    tw.RunSeconds(3.0);
    EXPECT_TRUE(watch->Ended());
    EXPECT_EQ(BaseGrid::Live()->point(), game.score);
}

TEST_F(RankingDialogTest, TheDailyCardShowsTheDaysBestAndItsRank) {
    constexpr int kDay = 20457;
    const testing_support::RecordedGame game = testing_support::PlayDailyGame(kDay);
    prefs().SetString(BestReplayKey(GameMode::Normal, true), game.replay);
    nlohmann::json answer = {{"respond", 1},
                             {"normalRankingList", Entries(0)},
                             {"arcadeRankingList", Entries(0)},
                             {"fbRankingList", Entries(0)},
                             {"dailyRankingList", Entries(3, 1)},
                             {"day", kDay}};
    service.Answer("CL_GetRanking", Reply{200, answer.dump()});
    tw.LoadScene("Home");
    GameManager::instance()->utcClock = [] { return std::int64_t{kDay} * 86400 + 3600; };
    ASSERT_TRUE(clienttest::Settle(tw));
    tw.Step(2);
    engine::GameObject* best = Find("DailyBest");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->GetComponent<engine::Text>()->text, DailyCardInfo::BestText(game.score, 2));
    EXPECT_EQ(Find("DailyCountdown")->GetComponent<engine::Text>()->text, "NEXT BOARD 23:00:00");
}

TEST_F(RankingDialogTest, SigningInFromTheDialogLinksTheAccountAndLoadsTheFriends) {
    RankingDialog* dialog = OpenRankings();
    ASSERT_NE(dialog, nullptr);
    // Signed out, the dialog offers signing in and hides inviting; after the sign-in the two swap.
    EXPECT_TRUE(dialog->loginBtn->activeSelf());
    EXPECT_FALSE(dialog->inviteBtn->activeSelf());

    // Offline the button does nothing.
    tw.SetOffline(true);
    Tap(dialog->loginBtn.Get());
    tw.Step(2);
    EXPECT_FALSE(SocialSdk::SignInSheetOpen());
    tw.SetOffline(false);

    // The new lists have to be scripted before the sign-in, because the ranking is requested again
    // once the account is linked.
    AnswerRanking(Entries(3), Entries(3), Entries(3, 0));
    Tap(dialog->loginBtn.Get());
    tw.Step(1);
    ASSERT_TRUE(SocialSdk::AnswerSignIn(true));
    // Waits for both the finished sync and the invite button. Comparing the count with 1 also
    // rejects a sync that ran twice.
    ASSERT_TRUE(clienttest::StepUntil(
        tw, [&] { return Log::Count("Facebook Sync ---> DONE!") == 1 && dialog->inviteBtn->activeSelf(); }));
    EXPECT_FALSE(dialog->loginBtn->activeSelf());
    EXPECT_FALSE(dialog->loading->activeSelf());
    // The second ranking request carries the friends the graph named.
    const auto asks = service.Calls("CL_GetRanking");
    // The first request came from opening the dialog, the second from signing in.
    ASSERT_EQ(asks.size(), 2u);
    // The player's own id leads the list, followed by the two friends from the graph, so the
    // player is ranked among them.
    EXPECT_EQ(asks[1].Param("listFriends"), R"(["1000000001","f0","f1"])");
    InfiniteScrollView& friends = List(dialog->fbRanking);
    EXPECT_EQ(friends.items.size(), 3u);
    EXPECT_TRUE(friends.items.front()->focus->activeSelf());
    EXPECT_FALSE(dialog->fbRanking->Find("Empty")->activeSelf());
}

TEST_F(RankingDialogTest, OfflineItSaysWhyAndFillsOnceTheNetworkIsBack) {
    AnswerRanking(Entries(5), Entries(0), Entries(0));
    tw.SetOffline(true);
    // OpenRankings cannot be used here: it waits for the loading panel to disappear, which does
    // not happen while offline.
    Tap(Find("RankingBtn"));
    auto* dialog = dynamic_cast<RankingDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    tw.RunSeconds(1);
    EXPECT_TRUE(dialog->loading->activeSelf());
    EXPECT_TRUE(dialog->status->gameObject().activeSelf());
    EXPECT_EQ(dialog->status->text, RankingDialog::kOfflineMessage);
    // The panel stays up to carry the message, but without a spinner, as nothing is being loaded.
    EXPECT_FALSE(dialog->loading->Find("Spinner")->activeSelf());

    tw.SetOffline(false);
    // Nothing is tapped after the network returns, so the open dialog has to fetch the lists by
    // itself.
    ASSERT_TRUE(clienttest::StepUntil(tw, [&] { return !dialog->loading->activeSelf(); }));
    EXPECT_EQ(List(dialog->normalRanking).items.size(), 5u);
    EXPECT_TRUE(dialog->normalRanking->activeSelf());
}

TEST_F(RankingDialogTest, InvitingCopiesTheTextAndSaysSo) {
    // Declared outside the inner block, so the store address stays set for the whole test.
    ScopedSetting store{"app.store_url", "https://play.example/store/apps/details?id=io.prismora.marblix"};
    {
        ScopedSetting already{"social.signed_in", "true"};
        // The reset follows the setting, so the SDK starts out signed in and the invite button
        // shows without a sign-in sheet.
        SocialSdk::Reset();
        RankingDialog* dialog = OpenRankings();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->inviteBtn->activeSelf());
        EXPECT_FALSE(dialog->loginBtn->activeSelf());
        Tap(dialog->inviteBtn.Get());
    }
    // The 1234 is the normal best score from the fixture's player record, and the link is the
    // store setting from above.
    const std::string expected =
        "I scored 1234 points at a Prismora: Marblix game  which recalls the memory of your childhood! Check it out "
        "on the CH Play. \n https://play.example/store/apps/details?id=io.prismora.marblix";
    EXPECT_EQ(ShareSheet::ClipboardText(), expected);
    EXPECT_EQ(ShareSheet::NoticeShown(), ShareSheet::kCopiedNotice);
    EXPECT_NE(Find("ShareNotice"), nullptr);
    // Half a second beyond the notice's own time, after which both its text and its object have to
    // be gone.
    tw.RunSeconds(ShareSheet::kNoticeSeconds + 0.5);
    EXPECT_EQ(ShareSheet::NoticeShown(), "");
    EXPECT_EQ(Find("ShareNotice"), nullptr);
}

}  // namespace
}  // namespace marblix::screentest
