// The slide-out board with the music and sound switches.
#include "hud_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/setting_board.hpp"

namespace marblix::hudtest {
namespace {

// Works the board as a player would, by tapping its widgets at their place on the screen, and
// reads the outcome from the off icons, the board's alpha, the mute states and the click sound.
// The mute states belong to the AudioManager, which the pause menu also changes, so some tests set
// them there directly and expect the board to follow a frame later.
class SettingBoardTest : public HudTest {
protected:
    SettingBoard* Board() { return Part("SettingBoard")->GetComponent<SettingBoard>(); }
    bool OffShown(const char* button) {
        return Part(std::string("SettingBoard/BG/") + button + "/OffIcon")->activeSelf();
    }
    // The slide is measured by its fade: 0 when folded, 1 when fully out.
    float BoardAlpha() { return Part("SettingBoard/BG")->GetComponent<engine::CanvasGroup>()->alpha; }
    // Expects a folded board, since the same button also closes it. The last wait matters to
    // callers that check buttonClick: without it they could hear this tap instead of their own. A
    // failed assertion here leaves only this helper, and the calling test goes on.
    void OpenBoard() {
        Tap(Part("SettingBoard/ToggleBtn"));
        tw.RunSeconds(0.4);
        ASSERT_FLOAT_EQ(BoardAlpha(), 1.0f);
        tw.RunSeconds(1.0);  // the click has died away
    }
    AudioManager& audio() { return *AudioManager::instance(); }
};

TEST_F(SettingBoardTest, StartsFoldedAndShowsTheStoredMuteStates) {
    // Stored before Build places the AudioManager, so the board starts from a saved mute and not
    // from a switch.
    prefs().SetInt("MUSIC_MUTED", 1);
    Build();
    tw.Step(2);
    EXPECT_FALSE(Board()->isShowed);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0.0f);
    EXPECT_TRUE(OffShown("MusicBtn"));
    EXPECT_FALSE(OffShown("SoundBtn"));
}

TEST_F(SettingBoardTest, TheToggleSlidesItOutAndBackWithAClick) {
    Build();
    Tap(Part("SettingBoard/ToggleBtn"));
    // The flag turns over with the tap itself, while the alpha needs the 0.4 s of the animation to
    // catch up.
    EXPECT_TRUE(Board()->isShowed);
    EXPECT_TRUE(Part("SettingBoard/BG")->GetComponent<engine::Animator>()->GetBool("isShowed"));
    EXPECT_TRUE(audio().buttonClick->isPlaying());
    tw.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(BoardAlpha(), 1.0f);
    Tap(Part("SettingBoard/ToggleBtn"));
    EXPECT_FALSE(Board()->isShowed);
    tw.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0.0f);
}

TEST_F(SettingBoardTest, MusicSwitchedTwiceIsBackWithTheIconFollowing) {
    Build();
    OpenBoard();
    Tap(Part("SettingBoard/BG/MusicBtn"));
    EXPECT_TRUE(audio().isMusicMuted());
    EXPECT_TRUE(OffShown("MusicBtn"));
    // Muting the music leaves the sound channel alone, so the click is still heard.
    EXPECT_TRUE(audio().buttonClick->isPlaying());
    Tap(Part("SettingBoard/BG/MusicBtn"));
    EXPECT_FALSE(audio().isMusicMuted());
    EXPECT_FALSE(OffShown("MusicBtn"));
}

TEST_F(SettingBoardTest, SwitchingSoundOffIsSilentAndOnClicks) {
    Build();
    OpenBoard();
    Tap(Part("SettingBoard/BG/SoundBtn"));
    EXPECT_TRUE(audio().isSoundMuted());
    EXPECT_TRUE(OffShown("SoundBtn"));
    // The sound is already off when the click would play. On the way back the channel must be open
    // before the click, or the switch would be silent both times.
    EXPECT_FALSE(audio().buttonClick->isPlaying());
    Tap(Part("SettingBoard/BG/SoundBtn"));
    EXPECT_FALSE(audio().isSoundMuted());
    EXPECT_FALSE(OffShown("SoundBtn"));
    EXPECT_TRUE(audio().buttonClick->isPlaying());
}

TEST_F(SettingBoardTest, APressAnywhereElseFoldsItAway) {
    Build();
    OpenBoard();
    // Between its two switches, then far from it: neither is a button of the board.
    const engine::Vec2 music = Centre(Part("SettingBoard/BG/MusicBtn"));
    const engine::Vec2 sound = Centre(Part("SettingBoard/BG/SoundBtn"));
    // Halfway between the two centres is on the board but on neither switch. The mute checks below
    // confirm that the press did nothing except fold it.
    tw.TapScreen((music + sound) * 0.5f);
    EXPECT_FALSE(Board()->isShowed);
    EXPECT_FALSE(audio().isMusicMuted());
    EXPECT_FALSE(audio().isSoundMuted());
    // Reopened straight after the fold, without waiting for the board to finish closing; 0.4 s
    // still brings it fully out.
    OpenBoard();
    tw.TapScreen({100, 600});
    EXPECT_FALSE(Board()->isShowed);
    tw.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0.0f);
}

TEST_F(SettingBoardTest, TheToggleShowsSilenceWhileBothChannelsAreMuted) {
    Build();
    auto* icon = Part("SettingBoard/ToggleBtn/Icon")->GetComponent<engine::Image>();
    SettingBoard* board = Board();
    EXPECT_EQ(icon->sprite, board->soundOnIcon);
    // The toggle's icon needs both mutes before it changes: music alone keeps the sound icon, both
    // together show the off icon, and lifting either brings the sound icon back. The board stays
    // folded throughout, so the icon must follow even then.
    audio().isMusicMuted(true);
    tw.Step();
    EXPECT_EQ(icon->sprite, board->soundOnIcon) << "the sound still plays";
    audio().isSoundMuted(true);
    tw.Step();
    EXPECT_EQ(icon->sprite, board->soundOffIcon);
    audio().isMusicMuted(false);
    tw.Step();
    EXPECT_EQ(icon->sprite, board->soundOnIcon);
}

TEST_F(SettingBoardTest, IconsFollowASwitchMadeElsewhere) {
    Build();
    OpenBoard();
    audio().isMusicMuted(true);  // as the pause menu's music switch does
    // One frame is enough for the board to notice a change it did not make.
    tw.Step();
    EXPECT_TRUE(OffShown("MusicBtn"));
    EXPECT_FALSE(OffShown("SoundBtn"));
    Tap(Part("SettingBoard/BG/MusicBtn"));  // so one tap here turns the music back on
    EXPECT_FALSE(audio().isMusicMuted());
    EXPECT_FALSE(OffShown("MusicBtn"));
}

TEST_F(SettingBoardTest, AFoldedBoardTakesNoTaps) {
    Build();
    // The folded board's switch still has a place on the screen, so this tap lands right on it and
    // must not reach it.
    Tap(Part("SettingBoard/BG/MusicBtn"));
    EXPECT_FALSE(audio().isMusicMuted());
}

}  // namespace
}  // namespace marblix::hudtest
