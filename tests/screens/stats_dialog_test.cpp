// The statistics page: reached from Home's INFO and by its own scene, showing what the store holds
// after a restart, a tab per mode and a bar per recent score; closed by its button or the back key.
#include <string>

#include "data/stored_statistics.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/screens_fixture.hpp"
#include "screens/stats_dialog.hpp"

namespace marblix::screentest {
namespace {

class StatsDialogTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
    }
    static Statistics Sample(std::initializer_list<std::int32_t> scores_) {
        Statistics stats;
        stats.linesMade = 212;
        stats.longestLine = 7;
        stats.coinsEarned = 640;
        stats.secondsPlayed = 7420;
        for (const std::int32_t score : scores_) stats.CountGame(score);
        return stats;
    }
    StatsDialog* Shown() { return dynamic_cast<StatsDialog*>(DialogManager::CurrentDialog()); }
    static std::string Value(StatsDialog& d_, int row_) { return d_.values[static_cast<std::size_t>(row_)]->text; }
    static int RaisedBars(StatsDialog& d_) {
        int n = 0;
        for (const auto& bar : d_.bars) n += bar && bar->gameObject().activeInHierarchy();
        return n;
    }
};

TEST_F(StatsDialogTest, InfoOpensThePageWithWhatTheStoreKeptAcrossARestart) {
    StoreStatistics(prefs(), GameMode::Normal, Sample({320, 1480, 250}));
    StoreStatistics(prefs(), GameMode::Arcade, Sample({90}));
    tw.Restart();
    OpenHome();
    Tap(FindAnywhere("InfoBtn"));
    tw.RunSeconds(0.5);
    Tap(PopupPart("StatsBtn"));
    tw.RunSeconds(0.8);
    StatsDialog* stats = Shown();
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(PopupManager::isHavePopup()) << "the page takes the popup's place";
    EXPECT_EQ(stats->shown, GameMode::Normal);
    EXPECT_EQ(Value(*stats, 0), "3");
    EXPECT_EQ(Value(*stats, 1), "1,480");
    EXPECT_EQ(Value(*stats, 2), "683");
    EXPECT_EQ(Value(*stats, 3), "7");
    EXPECT_EQ(Value(*stats, 4), "212");
    EXPECT_EQ(Value(*stats, 5), "640");
    EXPECT_EQ(Value(*stats, 6), "2 h 03 min");
    EXPECT_EQ(RaisedBars(*stats), 3);
    EXPECT_FALSE(stats->chartEmpty->gameObject().activeSelf());
    // The bars stand in proportion to the best of them once risen.
    EXPECT_FLOAT_EQ(stats->bars[1]->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y,
                    StatsDialog::kChartHeight);

    Tap(DialogPart("ArcadeTab"));
    EXPECT_EQ(stats->shown, GameMode::Arcade);
    EXPECT_EQ(Value(*stats, 0), "1");
    EXPECT_EQ(Value(*stats, 1), "90");
    tw.RunSeconds(0.6);
    EXPECT_EQ(RaisedBars(*stats), 1);

    Tap(DialogPart("CloseBtn"));
    tw.RunSeconds(0.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(StatsDialogTest, TheStatsSceneOpensThePageAndAFreshPlayerSeesNoBars) {
    tw.LoadScene("Stats");
    tw.RunSeconds(0.8);
    StatsDialog* stats = Shown();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(Value(*stats, 0), "0");
    EXPECT_EQ(Value(*stats, 6), "0 s");
    EXPECT_EQ(RaisedBars(*stats), 0);
    EXPECT_TRUE(stats->chartEmpty->gameObject().activeSelf());
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.8);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr) << "the back key closes it";
}

TEST(StatsDialogTime, PlayTimeReadsInTheLargestUnits) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0 s"}, Case{59, "59 s"}, Case{60, "1 min"}, Case{3599, "59 min"},
                          Case{3600, "1 h 00 min"}, Case{7420, "2 h 03 min"}, Case{2147483647, "596,523 h 14 min"}})
        EXPECT_EQ(StatsDialog::PlayTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace marblix::screentest
