// The HUD's place on the screen and its settings button.
#include "ui/game_manager.hpp"
#include "hud_fixture.hpp"
#include "presentation/audio_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "ui/dialog_manager.hpp"

namespace marblix::hudtest {
namespace {

struct BannerCase {
    float dpi;
    int width, height;
    float room;
};

class BannerRoomTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerRoomTest, IsTheBannersHeightInDesignPixels) {
    const BannerCase c = GetParam();
    EXPECT_FLOAT_EQ(GUIManager_Main::BannerRoom(c.dpi, c.width, c.height), c.room);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerRoomTest,
                         ::testing::Values(BannerCase{320, 720, 1280, 100}, BannerCase{160, 720, 1280, 50},
                                           BannerCase{480, 1080, 1920, 100}, BannerCase{160, 1440, 2560, 25},
                                           // Wider than 9:16 the canvas fits the height.
                                           BannerCase{96, 1280, 720, 30.0f * 1280 / 720},
                                           BannerCase{160, 1920, 1080, 50.0f * 1280 / 1080},
                                           BannerCase{480, 2532, 1170, 150.0f * 1280 / 1170}));

using HudScreenTest = HudTest;

TEST_F(HudScreenTest, MakesRoomForTheBannerUnderTheBoard) {
    // Set before Build, because the HUD makes its room when it starts. The room of 100 lifts the
    // grid by 100 / 200 = 0.5 and the bar to 100 + 200 = 300.
    tw.world().screenDpi = 320;
    engine::GameObject* grid = tw.world().CreateObject("GameGrid");
    // A bare object takes the board's place, as only its position is read.
    Build({.grid = grid});
    EXPECT_FLOAT_EQ(grid->transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(grid->transform().position().x, 0.0f);
    ASSERT_NE(hud->bottomTransform.Get(), nullptr);
    EXPECT_FLOAT_EQ(hud->bottomTransform->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(hud->bottomTransform->anchoredPosition.y, 300.0f);
    // The item bar then clears both the banner and the board.
    const engine::Rect bar = hud->bottomTransform->CanvasRect();
    EXPECT_GE(bar.y, 100.0f);
    // The board reaches 3.66 units below its centre, so with the lift its lower edge is at 0.5 -
    // 3.66 = -3.16. The top of the bar may not pass that height on the screen.
    const engine::Vec3 boardBottom = engine::Camera::main()->WorldToScreenPoint({0, 0.5f - 3.66f, 0});
    EXPECT_LE(bar.y + bar.h, boardBottom.y);
}

TEST_F(HudScreenTest, StartsWithThePlayMusicTwoFreeBombsAndTheBanner) {
    // Absent beforehand, so its presence later is due to the HUD's start.
    EXPECT_EQ(tw.world().FindByName("AdBanner"), nullptr);
    Build();
    EXPECT_EQ(hud->rewardCount, 2);
    EXPECT_EQ(AudioManager::instance()->currentBGM, 1);
    tw.RunSeconds(2);  // the banner advert loads
    EXPECT_NE(tw.world().FindByName("AdBanner"), nullptr);
}

TEST_F(HudScreenTest, FlyingCoinsHeadForTheCounter) {
    Build();
    const engine::Vec3 hole = hud->CoinHoleWorld();
    // Takes the world point back to the screen, where it must meet the centre of the widget it
    // came from to within a pixel.
    const engine::Vec3 onScreen = engine::Camera::main()->WorldToScreenPoint(hole);
    const engine::Rect r = hud->coinHole->ScreenRect();
    EXPECT_NEAR(onScreen.x, r.x + r.w / 2, 1.0f);
    EXPECT_NEAR(onScreen.y, r.y + r.h / 2, 1.0f);
    EXPECT_GT(hole.y, 5.0f) << "at the top of the screen";
}

TEST_F(HudScreenTest, TheSettingsButtonDoesNothingWhileNoBoardHasLetPlayStart) {
    prefs().SetInt("TUTORIAL", 0);
    // TearDown restores the value this flag had at SetUp, so the change does not reach other
    // tests.
    GameManager::instance()->tutorialAvailable = true;
    Build();
    // With the tutorial stored as off, the state of the game is what keeps the button quiet here.
    ASSERT_NE(GameManager::instance()->state(), GameState::Playing);
    Tap(Part("TopBar/SettingBtn"));
    EXPECT_FALSE(AudioManager::instance()->buttonClick->isPlaying());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
}

TEST_F(HudScreenTest, TheSettingsButtonDoesNothingDuringTheTutorial) {
    prefs().SetInt("TUTORIAL", 1);
    GameManager::instance()->tutorialAvailable = true;
    Build();
    Tap(Part("TopBar/SettingBtn"));
    EXPECT_FALSE(AudioManager::instance()->buttonClick->isPlaying());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::None);
}

}  // namespace
}  // namespace marblix::hudtest
