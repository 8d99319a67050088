// Starting a game from the Home screen: one press, one transition; the resume question only for a
// saved game of that mode after the tutorial; both answers start the mode.
#include <string>

#include "rules/saved_game.hpp"
#include "screens/load_game_dialog.hpp"
#include "screens_fixture.hpp"

namespace marblix::screentest {
namespace {

class HomeStartTest : public ScreensTest {
protected:
    // The front card is looked up at the moment of the press, so this also works after the
    // carousel has turned.
    void PressFront() { Tap(&group().buttons[group().centerIndex]->gameObject()); }
    // Turns until an Arcade card is at the front.
    void FrontToArcade() {
        // One second lets the turn finish before the front mode is read. A failed assertion leaves
        // only this helper, and the calling test goes on.
        tw.PressKey(engine::Key::Right);
        tw.RunSeconds(1.0);
        ASSERT_EQ(group().FrontMode(), 1);
    }
    // Searches the captured log, so it also notices a dialog that was loaded and has already
    // closed again.
    bool AskedToResume() const { return engine::Log::Contains("Load prefab Prefabs/GUI/Dialogs/LoadGameDialog"); }
};

TEST_F(HomeStartTest, PressingTwiceQuicklyStartsOneTransition) {
    OpenHome();
    PressFront();
    PressFront();          // lands on the fade's cover
    group().OnPlayBtn(1);  // a second press that does reach the carousel
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
    EXPECT_EQ(GameManager::instance()->mode, GameMode::Normal);
    // The missing log line shows that the extra presses were stopped before a second transition
    // was requested, not refused by the one already running.
    EXPECT_FALSE(engine::Log::Contains("Transition running ---> request ignored"));
}

// One row of the table. The scene is compared only when no question is expected, so it plays no
// part in a row that asks.
struct ResumeCase {
    const char* name;
    bool tutorialDone;
    const char* savedNormal;
    bool pressArcade;
    bool asks;
    const char* scene;
};

// The fixture is already a GoogleTest class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ResumeQuestion : public HomeStartTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeQuestion, IsAskedOnlyForASavedGameOfTheModeAfterTheTutorial) {
    const ResumeCase c = GetParam();
    // Tutorial state and save are written before Home opens, so the press finds both in place.
    if (c.tutorialDone) TutorialDone();
    prefs().SetString("SAVE_NORMAL", c.savedNormal);
    OpenHome();
    if (c.pressArcade) FrontToArcade();
    PressFront();
    tw.RunSeconds(0.1);
    // The index tells which dialog is open now, the log whether one was loaded at all; both have
    // to agree with the table.
    EXPECT_EQ(DialogManager::CurrentDialogIndex() == DialogIndex::LoadGameDialog, c.asks);
    EXPECT_EQ(AskedToResume(), c.asks);
    // An open question holds the start back, so only the other rows wait for the transition and
    // check where it led.
    if (!c.asks) {
        tw.RunSeconds(1.5);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
    }
}

// TutorialPending has a save but no finished tutorial. ArcadeWithoutSave has a save only for the
// normal mode and presses the other card, so neither may ask.
INSTANTIATE_TEST_SUITE_P(Cases, ResumeQuestion,
                         ::testing::Values(ResumeCase{"SavedNormal", true, "|0:0:1:5|0", false, true, "Home"},
                                           ResumeCase{"EmptySave", true, "", false, false, "Normal"},
                                           ResumeCase{"TutorialPending", false, "|0:0:1:5|0", false, false, "Normal"},
                                           ResumeCase{"ArcadeWithoutSave", true, "|0:0:1:5|0", true, false, "Arcade"}),
                         [](const auto& info_) { return std::string(info_.param.name); });

class ResumeAnswer : public HomeStartTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResumeAnswer, EitherAnswerStartsTheModeAndSetsTheResumeFlag) {
    const bool resume = GetParam();
    TutorialDone();
    prefs().SetString("SAVE_NORMAL", std::string(kTutorialPreset));
    OpenHome();
    // The flag starts as the opposite of the expected value, so the check after the tap passes
    // only if the answer really wrote it.
    GameManager::instance()->loadSavedGame = !resume;
    PressFront();
    tw.RunSeconds(0.5);  // the dialog has opened
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
    Tap(DialogPart(resume ? "OkBtn" : "CancelBtn"));
    EXPECT_EQ(GameManager::instance()->loadSavedGame, resume);
    tw.RunSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Normal");
}

INSTANTIATE_TEST_SUITE_P(Answers, ResumeAnswer, ::testing::Bool(),
                         [](const auto& info_) { return std::string(info_.param ? "Continue" : "NewGame"); });

TEST_F(HomeStartTest, EscapeWithNothingOpenAsksToQuitAndEscapeAgainStays) {
    OpenHome();
    tw.PressKey(engine::Key::Escape);
    // The first dialog gets time to open before the second Escape, which then closes it instead of
    // leaving the game.
    tw.RunSeconds(0.4);
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::QuitConfirm);
    tw.PressKey(engine::Key::Escape);
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
}

}  // namespace
}  // namespace marblix::screentest
