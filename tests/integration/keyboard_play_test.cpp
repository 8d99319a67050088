// A whole session without the mouse: the carousel and its resume question, a line, undo, the pause
// menu and back, a full board, the game-over dialog and the way Home, all by the keys.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/board_clear.hpp"
#include "board/grid_manager.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/saved_game.hpp"
#include "platform/core/time.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/sys/device.hpp"
#include "screens/screens_fixture.hpp"
#include "support/key_player.hpp"

namespace marblix::screentest {
namespace {

using engine::Key;
using testsupport::CursorTo;
using testsupport::Focused;
using testsupport::FocusOn;

class KeyboardPlayTest : public ScreensTest {
protected:
    static BaseTile& tile(int x, int y) { return *BaseGrid::GetTile({x, y}); }
    static BaseItem* ball(int x, int y) { return tile(x, y).item(); }
    static int Point() { return BaseGrid::Live()->point(); }

    // Enter on the ball, Enter on the cell, and the turn plays out.
    void MoveByKeys(int fx, int fy, int tx, int ty) {
        CursorTo(tw, fx, fy);
        tw.PressKey(Key::Return);
        CursorTo(tw, tx, ty);
        tw.PressKey(Key::Return);
        tw.RunSeconds(2.5);
    }
    void DismissAdvert() {
        if (testsupport::DismissAdvert(tw, [this] { tw.PressKey(Key::Escape); })) ++advertsClosed;
        ASSERT_EQ(engine::AdsSdk::showingFullScreen(), nullptr);
    }
    void Arrive(const std::string& scene) {
        ASSERT_TRUE(testsupport::Arrive(
            tw, scene, [this] { tw.PressKey(Key::Escape); }, &advertsClosed))
            << scene;
    }
    int advertsClosed = 0;
    void Spawn(int x, int y, int color) { PutBall(x, y, static_cast<ItemColor>(color)); }
};

TEST_F(KeyboardPlayTest, AWholeGameWithoutTheMouse) {
    TutorialDone();
    prefs().SetString("SAVE_NORMAL", std::string(kTutorialPreset.substr(0, kTutorialPreset.size() - 1)) + "77");
    OpenHome();

    // The carousel turns with the arrows; Enter plays the front card and the resume question opens
    // with the ring already on its safe answer.
    tw.PressKey(Key::Right);
    tw.RunSeconds(1.0);
    ASSERT_EQ(group().FrontMode(), 1);
    tw.PressKey(Key::Left);
    tw.RunSeconds(1.0);
    ASSERT_EQ(group().FrontMode(), 0);
    tw.PressKey(Key::Return);
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::LoadGameDialog);
    EXPECT_EQ(Focused(), "OkBtn");
    tw.PressKey(Key::Tab);
    EXPECT_EQ(Focused(), "CancelBtn");
    tw.PressChord(Key::LeftShift, Key::Tab);
    EXPECT_EQ(Focused(), "OkBtn");
    tw.PressKey(Key::Return);
    Arrive("Normal");
    EXPECT_EQ(Point(), 77) << "the saved game was resumed";

    // A line of five by the cursor.
    ClearBoard(tw);
    for (int x = 0; x < 4; ++x) Spawn(x, 4, 2);
    Spawn(4, 8, 2);
    Spawn(8, 0, 1);
    tw.RunSeconds(0.8);
    MoveByKeys(4, 8, 4, 4);
    EXPECT_EQ(ball(0, 4), nullptr) << "the line vanished";
    EXPECT_EQ(ball(4, 4), nullptr);
    EXPECT_EQ(Point(), 77 + 2);

    // A move without a line, taken back with U.
    MoveByKeys(8, 0, 8, 3);
    ASSERT_NE(ball(8, 3), nullptr);
    tw.PressKey(Key::U);
    tw.RunSeconds(1.5);
    EXPECT_NE(ball(8, 0), nullptr);
    EXPECT_EQ(ball(8, 3), nullptr);

    // The pause menu opens on Resume; Down walks the column, Up comes back, Enter resumes.
    tw.PressKey(Key::Escape);
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Focused(), "ResumeBtn");
    tw.PressKey(Key::Down);
    EXPECT_EQ(Focused(), "ReplayBtn");
    tw.PressKey(Key::Up);
    EXPECT_EQ(Focused(), "ResumeBtn");
    tw.PressKey(Key::Return);
    DismissAdvert();
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A crowded board (no five alike anywhere): filling its one free cell without a line leaves no
    // room for the next balls, and the game is over.
    ClearBoard(tw);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (x || y) Spawn(x, y, (x + 2 * y) % 6);
    tw.RunSeconds(0.8);
    MoveByKeys(1, 0, 0, 0);
    for (int wait = 0; wait < 20 && DialogManager::CurrentDialogIndex() != DialogIndex::GameOver; ++wait) {
        // An offer to play on: the back key asks first, the ring starts on playing on, and the
        // player walks to the answer that ends the game.
        if (PopupManager::isHavePopup()) {
            EXPECT_EQ(Focused(), "KeepBtn");
            ASSERT_TRUE(FocusOn(tw, "LoseBtn"));
            tw.PressKey(Key::Return);
        } else if (DialogManager::isHaveDialog()) {
            tw.PressKey(Key::Escape);
        }
        tw.RunSeconds(0.5);
    }
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::GameOver);
    EXPECT_EQ(Focused(), "ReplayBtn");
    ASSERT_TRUE(FocusOn(tw, "BackBtn"));
    tw.PressKey(Key::Return);
    Arrive("Home");

    // Home: the back key asks whether to quit, and Enter stays.
    tw.PressKey(Key::Escape);
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::QuitConfirm);
    EXPECT_EQ(Focused(), "StayBtn");
    tw.PressKey(Key::Return);
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_GT(advertsClosed, 0) << "no advert came up to be closed by the keys";
}

}  // namespace
}  // namespace marblix::screentest
