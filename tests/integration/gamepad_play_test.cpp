// A session on a gamepad (SDL's virtual joystick read by the game's own SDL pad code): the
// carousel, the cursor on the d-pad and the stick, a line, undo on Y, the pause menu on B and back
// on A, and a tap putting the cursor away until the pad is used again.
#include <string>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/board_clear.hpp"
#include "board/board_cursor.hpp"
#include "presentation/gui_manager_main.hpp"
#include "platform/core/time.hpp"
#include "screens/screens_fixture.hpp"
#include "support/key_player.hpp"
#include "support/virtual_pad.hpp"

namespace marblix::screentest {
namespace {

using engine::PadButton;
using testsupport::Focused;

class GamepadPlayTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        std::string error;
        ASSERT_TRUE(session.Plug(&error)) << error;
    }
    static BaseTile& tile(int x, int y) { return *BaseGrid::GetTile({x, y}); }
    static BaseItem* ball(int x, int y) { return tile(x, y).item(); }
    static BoardCursor& cursor() { return *BoardCursor::Current(); }

    void Press(PadButton b) { session.Press(b); }
    // The d-pad, one cell at a time, to (x, y).
    void CursorTo(int x, int y) {
        if (!cursor().shown()) Press(PadButton::DpadUp);
        for (int guard = 0; guard < 40 && !(cursor().cell() == TileLocation{x, y}); ++guard) {
            const TileLocation at = cursor().cell();
            if (at.xCord != x)
                Press(at.xCord < x ? PadButton::DpadRight : PadButton::DpadLeft);
            else
                Press(at.yCord < y ? PadButton::DpadUp : PadButton::DpadDown);
        }
    }
    void MoveByPad(int fx, int fy, int tx, int ty) {
        CursorTo(fx, fy);
        Press(PadButton::A);
        CursorTo(tx, ty);
        Press(PadButton::A);
        tw.RunSeconds(2.5);
    }
    void PressBack() { Press(PadButton::B); }
    void Spawn(int x, int y, int color) { PutBall(x, y, static_cast<ItemColor>(color)); }

    testsupport::VirtualPadSession session{tw};
    int advertsClosed = 0;
};

TEST_F(GamepadPlayTest, AGameOnTheGamepad) {
    TutorialDone();
    OpenHome();
    Press(PadButton::DpadRight);
    tw.RunSeconds(1.0);
    ASSERT_EQ(group().FrontMode(), 1);
    Press(PadButton::DpadLeft);
    tw.RunSeconds(1.0);
    ASSERT_EQ(group().FrontMode(), 0);
    Press(PadButton::A);
    ASSERT_TRUE(testsupport::Arrive(
        tw, "Normal", [this] { PressBack(); }, &advertsClosed));

    // The first touch of the pad shows the cursor; the stick walks it.
    ClearBoard(tw);
    for (int x = 0; x < 4; ++x) Spawn(x, 4, 3);
    Spawn(4, 0, 3);
    Spawn(8, 8, 1);
    tw.RunSeconds(0.8);
    ASSERT_FALSE(cursor().shown());
    Press(PadButton::DpadDown);
    EXPECT_TRUE(cursor().shown());
    EXPECT_EQ(cursor().cell(), BoardCursor::START_CELL);
    session.Push(0, -1, 1.2);  // held down: steps, then repeats to the bottom row
    EXPECT_EQ(cursor().cell(), (TileLocation{4, 0}));

    // A line of five on the A button.
    Press(PadButton::A);
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), ball(4, 0));
    CursorTo(4, 4);
    Press(PadButton::A);
    tw.RunSeconds(2.5);
    EXPECT_EQ(ball(0, 4), nullptr);
    EXPECT_EQ(BaseGrid::Live()->point(), 2);

    // Y takes a move back.
    MoveByPad(8, 8, 8, 5);
    ASSERT_NE(ball(8, 5), nullptr);
    Press(PadButton::Y);
    tw.RunSeconds(1.5);
    EXPECT_NE(ball(8, 8), nullptr);
    EXPECT_EQ(ball(8, 5), nullptr);

    // B lets go of a chosen ball, then opens the pause menu with the ring on Resume.
    CursorTo(8, 8);
    Press(PadButton::A);
    ASSERT_NE(BaseGrid::Live()->currentItem.Get(), nullptr);
    PressBack();
    EXPECT_EQ(BaseGrid::Live()->currentItem.Get(), nullptr);
    PressBack();
    tw.RunSeconds(0.5);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::SettingDialog);
    EXPECT_EQ(Focused(), "ResumeBtn");
    Press(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "ReplayBtn");
    Press(PadButton::DpadUp);
    Press(PadButton::A);
    if (testsupport::DismissAdvert(tw, [this] { PressBack(); })) ++advertsClosed;
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A tap puts the cursor away; the pad brings it back where it was.
    tw.TapScreen({5, 5});
    EXPECT_FALSE(cursor().shown());
    Press(PadButton::DpadLeft);
    EXPECT_TRUE(cursor().shown());
    EXPECT_EQ(cursor().cell(), (TileLocation{8, 8}));
    EXPECT_GT(advertsClosed, 0) << "no advert came up to be closed by the pad";
}

}  // namespace
}  // namespace marblix::screentest
