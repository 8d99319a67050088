// The one table of keys and buttons: modifiers keep chords apart, every action is reachable.
#include "ui/key_map.hpp"

#include <gtest/gtest.h>

#include "support/test_world.hpp"

namespace marblix {
namespace {

using engine::Key;
using engine::PadButton;

// One row of the chord table. GameAction::Count as notExpected means that the row has no action to
// rule out.
struct Case {
    const char* name;
    std::vector<Key> held;  // pressed first, still down
    Key key;
    GameAction expected;
    GameAction notExpected;
};

TEST(KeyMap, ModifiersKeepChordsApart) {
    // The two Tab rows mirror each other: Shift has to replace FocusNext by FocusPrev, not add to
    // it. With Up, Shift changes nothing.
    const Case cases[] = {
        {"Tab", {}, Key::Tab, GameAction::FocusNext, GameAction::FocusPrev},
        {"Shift+Tab", {Key::LeftShift}, Key::Tab, GameAction::FocusPrev, GameAction::FocusNext},
        {"U", {}, Key::U, GameAction::Undo, GameAction::Count},
        {"Ctrl+Z", {Key::RightCtrl}, Key::Z, GameAction::Undo, GameAction::Count},
        {"Escape", {}, Key::Escape, GameAction::Back, GameAction::Confirm},
        {"Space", {}, Key::Space, GameAction::Confirm, GameAction::Back},
        {"Shift+Up", {Key::LeftShift}, Key::Up, GameAction::Up, GameAction::Down},
    };
    for (const Case& c : cases) {
        // A new world for each row, so keys held by the row before cannot turn the next key into a
        // chord.
        testsupport::TestWorld tw;
        engine::InputState& in = tw.world().input();
        in.BeginFrame();
        // Modifiers go down before the key, all within one frame, so they are already held when
        // the key is looked at.
        for (Key k : c.held) in.KeyPressed(k);
        in.KeyPressed(c.key);
        EXPECT_TRUE(KeyMap::Pressed(c.expected)) << c.name;
        if (c.notExpected != GameAction::Count) {
            EXPECT_FALSE(KeyMap::Pressed(c.notExpected)) << c.name;
        }
    }
    testsupport::TestWorld tw;
    engine::InputState& in = tw.world().input();
    in.BeginFrame();
    in.KeyPressed(Key::Z);
    EXPECT_FALSE(KeyMap::Pressed(GameAction::Undo)) << "Z alone is no undo";
    // Starts another frame, so that the Z pressed above no longer counts as a new press.
    in.BeginFrame();
    in.KeyPressed(Key::LeftShift);
    in.KeyPressed(Key::U);
    EXPECT_FALSE(KeyMap::Pressed(GameAction::Undo)) << "Shift+U is no undo";
}

TEST(KeyMap, EveryActionHasAKeyOrAButtonAndPadsReachTheSameActions) {
    // Count ends the enum, so an action added before it is checked here without changing the test.
    for (int a = 0; a < static_cast<int>(GameAction::Count); ++a)
        EXPECT_FALSE(KeyMap::Describe(static_cast<GameAction>(a)).empty()) << "action " << a;
    EXPECT_EQ(KeyMap::Describe(GameAction::Undo), "U, Ctrl+Z / pad Y");

    testsupport::TestWorld tw;
    engine::InputState& in = tw.world().input();
    in.BeginFrame();
    in.PadPressed(PadButton::A);
    // A stick direction is fed in like a button and reaches Left through Repeated, while A is
    // checked through Pressed.
    in.PadPressed(PadButton::StickLeft);
    EXPECT_TRUE(KeyMap::Pressed(GameAction::Confirm));
    EXPECT_TRUE(KeyMap::Repeated(GameAction::Left));
    EXPECT_EQ(engine::Input::lastDevice(), engine::InputDevice::Gamepad);
}

TEST(KeyMap, NumberKeysPickItemSlots) {
    testsupport::TestWorld tw;
    engine::InputState& in = tw.world().input();
    in.BeginFrame();
    // No number key gives -1. Slots count from zero, so Num3 picks slot 2.
    EXPECT_EQ(KeyMap::PickedItemSlot(), -1);
    in.KeyPressed(Key::Num3);
    EXPECT_EQ(KeyMap::PickedItemSlot(), 2);
}

}  // namespace
}  // namespace marblix
