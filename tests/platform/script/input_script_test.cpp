// Reading scripted sessions: every command, comments and line ends, and each kind of bad line.
#include "platform/script/input_script.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// One text mixes both kinds of line end, leading spaces, a comment after a command, capitals in
// command names and a last line without an end, so the parser has to cope with all of them
// together.
TEST(InputScript, ReadsEveryCommandWithCommentsAndLineEnds) {
    const std::string text =
        "# a reported session\r\n"
        "\n"
        "   wait 1.5\r\n"
        "tap 360 720   # the Normal card\n"
        "drag 10 20 30.5 40 0.25\n"
        "key Escape\n"
        "KEY left ctrl\n"
        "key F5\n"
        "key ctrl+z\n"
        "shot out/a#1.PNG\n"
        "Quit";
    ScriptError err;
    auto script = ParseInputScript(text, &err);
    ASSERT_TRUE(script) << err.line << ": " << err.message;
    const auto& c = script->commands;
    // Comment lines and blank lines make no command.
    ASSERT_EQ(c.size(), 9u);
    // Line numbers count from 1 and include the comment and the blank line before this command, so
    // they match what an editor shows.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(std::get<ScriptWait>(c[0].action).seconds, 1.5);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(std::get<ScriptTap>(c[1].action).at, (Vec2{360, 720}));
    const auto& drag = std::get<ScriptDrag>(c[2].action);
    EXPECT_EQ(drag.from, (Vec2{10, 20}));
    EXPECT_EQ(drag.to, (Vec2{30.5f, 40}));
    EXPECT_DOUBLE_EQ(drag.seconds, 0.25);
    using Keys = std::vector<Key>;
    EXPECT_EQ(std::get<ScriptKey>(c[3].action).keys, Keys{Key::Escape});
    // Key names may contain a space and ignore case: "left ctrl" is LeftCtrl.
    EXPECT_EQ(std::get<ScriptKey>(c[4].action).keys, Keys{Key::LeftCtrl});
    // A real key the game does not read is accepted and does nothing.
    EXPECT_EQ(std::get<ScriptKey>(c[5].action).keys, Keys{});
    // A plain "ctrl" stands for the left one, and the keys of a combination keep the order they
    // were written in.
    EXPECT_EQ(std::get<ScriptKey>(c[6].action).keys, (Keys{Key::LeftCtrl, Key::Z}));
    // A # inside a word does not start a comment, unlike the one after the tap. The path keeps its
    // case, and the ending .PNG is accepted as well.
    EXPECT_EQ(std::get<ScriptShot>(c[7].action).path, "out/a#1.PNG");
    EXPECT_TRUE(std::holds_alternative<ScriptQuit>(c[8].action));
    EXPECT_EQ(c[8].line, 11);
    EXPECT_TRUE(script->HasShots());
}

// Each text has one bad line. The cases cover unknown names, too few or too many values, values
// that are not numbers and values out of range. "1s" shows that a number must fill the whole word,
// and "nan" is refused as not being a number.
TEST(InputScript, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"wait 1\ntpa 3 4", 2, "unknown command 'tpa'"},
        {"wait", 1, "too few values for 'wait'"},
        {"wait 1 2", 1, "too many values for 'wait'"},
        {"wait -1", 1, "seconds must lie between"},
        {"wait soon", 1, "seconds must be a number, got 'soon'"},
        {"wait 1s", 1, "seconds must be a number, got '1s'"},
        {"wait nan", 1, "seconds must be a number"},
        {"# ok\ntap 100", 2, "too few values for 'tap'; write: tap X Y"},
        {"tap 100 99999", 1, "y must lie between"},
        {"drag 1 2 3 4", 1, "write: drag X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 x", 1, "seconds must be a number"},
        {"key", 1, "too few values for 'key'"},
        {"\n\nkey Flux Capacitor", 3, "unknown key name 'Flux Capacitor'"},
        {"key Ctrl+Flux", 1, "unknown key name 'Flux'"},
        {"key Ctrl+", 1, "unknown key name 'Ctrl+'"},
        {"shot", 1, "too few values for 'shot'"},
        {"shot picture.jpg", 1, "must end in .png"},
        {"quit now", 1, "too many values for 'quit'"},
        {"pad", 1, "too few values for 'pad'"},
        {"pad Z", 1, "unknown pad button 'Z'"},
        {"stick 0 1", 1, "write: stick X Y SECONDS"},
        {"stick 2 0 1", 1, "x must lie between"},
    };
    for (const auto& c : cases) {
        ScriptError err;
        EXPECT_FALSE(ParseInputScript(c.text, &err)) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text;
        // Only a part of the message is compared, so the rest of its wording may change without
        // breaking the test.
        EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << " -> " << err.message;
    }
}

TEST(InputScript, AMissingFileIsAnErrorOfTheFile) {
    ScriptError err;
    EXPECT_FALSE(LoadInputScript("/nonexistent/marblix/script.txt", &err));
    // Script lines start at 1, which leaves 0 to say that the error belongs to the file as a
    // whole.
    EXPECT_EQ(err.line, 0);
    EXPECT_EQ(err.message, "cannot read the script file");
}

}  // namespace
}  // namespace engine
