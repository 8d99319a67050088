// The pause menu: game time stands still while it is open; its ways out save what they should.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/grid_manager.hpp"
#include "data/data_manager.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/color_symbols.hpp"
#include "presentation/setting_board.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "screens/back_key_handler.hpp"
#include "screens/setting_dialog.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class SettingTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();  // the pause menu belongs to a normal game
        OpenPlay("Normal");
        tw.RunSeconds(2.0);
        ASSERT_EQ(GameManager::instance()->state(), GameState::Playing);
    }
    SettingDialog* Open() {
        const std::size_t before = engine::Log::Captured().size();
        DialogManager::instance()->Show(DialogIndex::SettingDialog);
        tw.RunSeconds(0.4);
        // The opening plays to its end without an error line (the browser's console shows them).
        const auto& lines = engine::Log::Captured();
        for (std::size_t i = before; i < lines.size(); ++i)
            EXPECT_NE(lines[i].level, engine::LogLevel::Error) << lines[i].text;
        return dynamic_cast<SettingDialog*>(DialogManager::CurrentDialog());
    }
    static bool OffIconShown(engine::GameObject* button) { return button->Find("OffIcon")->activeSelf(); }
};

TEST_F(SettingTest, GameTimeStandsStillWhileOpenAndRunsAgainAfterResume) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Exact equality is right for this double: a stopped clock adds nothing, so there is no
    // rounding to allow for.
    const double frozen = engine::Time::timeAsDouble();
    tw.RunSeconds(2.0);
    EXPECT_EQ(engine::Time::timeAsDouble(), frozen);

    Tap(DialogPart("ResumeBtn"));
    tw.RunSeconds(0.5);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_GT(engine::Time::timeAsDouble(), frozen);
    // Playing on is no break between screens: no advert, even where one would be allowed.
    EXPECT_FALSE(engine::Log::Contains("SHOW INTERSTITIAL ADS"));
}

TEST_F(SettingTest, EscapeInPlayOpensItAndEscapeAgainResumes) {
    // OpenPlay installs the event system and the adverts but not this handler, so the test adds it
    // before pressing the key.
    BackKeyHandler::Install(tw.world());
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.4);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SettingTest, SymbolsSwitchShowsASymbolOnEveryBallAndIsRemembered) {
    ASSERT_FALSE(ColorSymbolsEnabled());
    std::vector<engine::GameObject*> symbols;
    // Empty cells are skipped. The pointers are gathered before the menu opens and used only while
    // it holds the game still.
    for (const auto& row : BaseGrid::Live()->itemsBoard)
        for (int x = 0; x < 9; ++x)
            if (BaseItem* item = row.GetTile(x)->currentItem.Get())
                symbols.push_back(item->gameObject().Find("Ball/Texture/Symbol"));
    // Without a ball on the board the loops below would pass without checking anything.
    ASSERT_FALSE(symbols.empty());
    for (auto* s : symbols) EXPECT_FALSE(s->activeSelf());
    engine::GameObject* tray = tw.world().FindByName("NextColors");
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->Find("Next0/Symbol")->activeSelf());
    Open();
    Tap(DialogPart("SymbolsBtn"));
    EXPECT_TRUE(ColorSymbolsEnabled());
    for (auto* s : symbols) EXPECT_TRUE(s->activeSelf());
    // The announced colours carry their marks at once, not only from the next turn.
    for (const char* slot : {"Next0/Symbol", "Next1/Symbol", "Next2/Symbol"})
        EXPECT_TRUE(tray->Find(slot)->activeSelf()) << slot;
    // The pointers gathered above are not used after the restart; only the setting itself is asked
    // again.
    tw.Restart();
    EXPECT_TRUE(ColorSymbolsEnabled());
}

TEST_F(SettingTest, MusicSwitchedTwiceIsBackWhereItWasWithTheIconFollowing) {
    SettingDialog* d = Open();
    ASSERT_NE(d, nullptr);
    auto audio = AudioManager::instance();
    const bool before = audio->isMusicMuted();
    EXPECT_EQ(OffIconShown(d->musicBtn()), before);
    Tap(d->musicBtn());
    EXPECT_EQ(audio->isMusicMuted(), !before);
    EXPECT_EQ(OffIconShown(d->musicBtn()), !before);
    Tap(d->musicBtn());
    EXPECT_EQ(audio->isMusicMuted(), before);
    EXPECT_EQ(OffIconShown(d->musicBtn()), before);
}

TEST_F(SettingTest, ThePauseMenusSwitchesAreTheSoundBoardsKeptUnderTheSameKeys) {
    engine::GameObject* board = tw.world().FindByName("SettingBoard");
    ASSERT_NE(board, nullptr);
    SettingDialog* d = Open();
    ASSERT_NE(d, nullptr);
    Tap(d->musicBtn());
    Tap(d->soundBtn());
    // The fallback is the opposite of the expected value, here 0 and further down 1, so a key that
    // was never written fails the check.
    EXPECT_EQ(prefs().GetInt("MUSIC_MUTED", 0), 1);
    EXPECT_EQ(prefs().GetInt("SOUND_MUTED", 0), 1);
    // The board's icons are read one frame after the taps, here and after the second change.
    tw.Step();
    // The sound board under the menu shows the same channels off, its toggle silence.
    EXPECT_TRUE(OffIconShown(board->Find("BG/MusicBtn")));
    EXPECT_TRUE(OffIconShown(board->Find("BG/SoundBtn")));
    auto* toggle = board->Find("ToggleBtn/Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(toggle->sprite, board->GetComponent<SettingBoard>()->soundOffIcon);

    // Only sound comes back on while music stays muted, and that is enough for the toggle to leave
    // its silent icon.
    Tap(d->soundBtn());
    EXPECT_EQ(prefs().GetInt("SOUND_MUTED", 1), 0);
    tw.Step();
    EXPECT_FALSE(OffIconShown(board->Find("BG/SoundBtn")));
    EXPECT_EQ(toggle->sprite, board->GetComponent<SettingBoard>()->soundOnIcon);
}

TEST_F(SettingTest, HomeSavesTheBoardAndTheRecordBeforeLeaving) {
    // The key is overwritten before the menu opens, so a board found there afterwards was saved
    // after this point and not during SetUp.
    prefs().SetString("SAVE_NORMAL", "");
    // The gold is changed in memory only and serves as a marker: its digits turn up in the stored
    // record only if something saves it.
    DataManager::instance()->playerData->gold = 4321;
    ASSERT_NE(Open(), nullptr);
    Tap(DialogPart("HomeBtn"));
    // Leaving may bring up an advert, which has to be closed before the scene change can be
    // checked.
    CloseAdvertIfShown();
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    // The menu stopped the clock, so leaving has to start it again or the next scene would stand
    // still.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(GameManager::instance()->state(), GameState::Preparing) << "the board took its play with it";
    EXPECT_FALSE(prefs().GetString("SAVE_NORMAL").empty());
    EXPECT_NE(prefs().GetString("playerData").find("4321"), std::string::npos);
}

TEST_F(SettingTest, ReplaySavesNeitherAndStartsTheModeAgain) {
    prefs().SetString("SAVE_NORMAL", "");
    DataManager::instance()->playerData->gold = 4321;
    engine::Handle<GridManager> before(GridManager::instance());
    ASSERT_NE(Open(), nullptr);
    Tap(DialogPart("ReplayBtn"));
    tw.RunSeconds(0.4);
    Tap(PopupPart("LoseBtn"));  // yes, a new game
    tw.RunSeconds(0.5);         // the question goes first
    CloseAdvertIfShown();
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
    EXPECT_EQ(before.Get(), nullptr);  // the scene was loaded again
    EXPECT_NE(GridManager::instance(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(prefs().GetString("SAVE_NORMAL").empty());
    EXPECT_EQ(prefs().GetString("playerData").find("4321"), std::string::npos);
}

// Declining the question keeps everything: the pause menu, the board, the saved game.
TEST_F(SettingTest, ReplayAsksFirstAndKeepPlayingKeepsTheGame) {
    BaseGrid::Live()->session.score = 500;
    BaseGrid::Live()->SaveCurrentGame();
    const std::string saved = prefs().GetString("SAVE_NORMAL");
    engine::Handle<BaseGrid> board(BaseGrid::Live());
    ASSERT_NE(Open(), nullptr);
    BackKeyHandler::Install(tw.world());
    for (const char* way : {"KeepBtn", "Escape"}) {
        SCOPED_TRACE(way);
        Tap(DialogPart("ReplayBtn"));
        tw.RunSeconds(0.4);
        ASSERT_NE(PopupPart("LoseBtn"), nullptr) << "asked first";
        EXPECT_EQ(PopupPart("Message")->GetComponent<engine::Text>()->text, "Start a new game? This one will be lost.");
        if (std::string(way) == "Escape")
            tw.PressKey(engine::Key::Escape);
        else
            Tap(PopupPart(way));
        tw.RunSeconds(0.6);
        EXPECT_FALSE(PopupManager::isHavePopup());
        EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog) << "still paused";
        EXPECT_EQ(board.Get(), BaseGrid::Live()) << "the same board";
        EXPECT_EQ(BaseGrid::Live()->point(), 500);
        EXPECT_EQ(prefs().GetString("SAVE_NORMAL"), saved);
    }
    // Resume goes back to the same game.
    Tap(DialogPart("ResumeBtn"));
    CloseAdvertIfShown();
    tw.RunSeconds(0.6);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(BaseGrid::Live()->point(), 500);
}

// Pressed while the board deals its opening (as just after the advert that opens a game), the
// settings button and Back are not lost: the pause menu opens once the deal has landed.
class PauseDuringTheDeal : public ScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PauseDuringTheDeal, OpensThePauseMenuOnceTheDealHasLanded) {
    const bool byKey = GetParam();
    TutorialDone();
    OpenPlay("Normal");
    BackKeyHandler::Install(tw.world());
    tw.RunSeconds(0.3);
    ASSERT_EQ(GameManager::instance()->state(), GameState::Preparing) << "still dealing";
    engine::Log::ClearCaptured();
    if (byKey)
        tw.PressKey(engine::Key::Escape);
    else
        Tap(FindAnywhere("SettingBtn"));
    tw.RunSeconds(0.3);
    EXPECT_FALSE(DialogManager::isHaveDialog()) << "the balls are still landing";
    tw.RunSeconds(2.0);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    EXPECT_EQ(engine::Log::Count("[DialogManager] Load prefab Prefabs/GUI/Dialogs/SettingDialog"), 1) << "once";
    EXPECT_EQ(GameManager::instance()->state(), GameState::Playing) << "the deal is over";
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseDuringTheDeal, ::testing::Values(false, true),
                         [](const auto& info_) { return std::string(info_.param ? "BackKey" : "SettingsButton"); });

}  // namespace
}  // namespace marblix::screentest
