#pragma once
// A scripted session: timed pointer and key input in design pixels, read from text, one command a
// line. Lets a reported session be replayed exactly and the game be driven from outside.
//
//   # comment                     blank lines and text after a '#' word are ignored
//   wait SECONDS                  let the game's clock run
//   tap X Y                       press and release (two frames)
//   drag X1 Y1 X2 Y2 SECONDS      press, move over SECONDS, release
//   key NAME                      press and release a key (SDL key names; Ctrl+Z for a chord)
//   pad NAME                      press and release a gamepad button (A, B, X, Y, Back, Start,
//                                 LeftShoulder, RightShoulder, Up, Down, Left, Right for the d-pad)
//   stick X Y SECONDS             hold the left stick at X, Y (each -1..1, y up), then let go
//   shot FILE.png                 write the frame as a PNG
//   quit                          end the run as closing the window does
//
// X and Y are design pixels: 720 x 1280, origin at the top-left corner.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/input.hpp"
#include "platform/core/math.hpp"

namespace engine {

struct ScriptWait {
    double seconds = 0;
};
struct ScriptTap {
    Vec2 at;
};
struct ScriptDrag {
    Vec2 from, to;
    double seconds = 0;
};
struct ScriptKey {
    std::string name;
    // Pressed in order in one frame, released in the next: "Left Ctrl+Z" holds Ctrl while Z goes down.
    // Empty: a real key the game does not read (pressing it does nothing).
    std::vector<Key> keys;
};
struct ScriptPad {
    std::string name;
    PadButton button = PadButton::A;
};
struct ScriptStick {
    Vec2 direction;  // each axis -1..1, y up
    double seconds = 0;
};
struct ScriptShot {
    std::string path;
};
struct ScriptQuit {};

using ScriptAction =
    std::variant<ScriptWait, ScriptTap, ScriptDrag, ScriptKey, ScriptPad, ScriptStick, ScriptShot, ScriptQuit>;

struct ScriptCommand {
    int line = 0;
    ScriptAction action;
};

struct InputScript {
    std::vector<ScriptCommand> commands;
    bool HasShots() const;
    // Whether a gamepad plays a part (pad or stick commands).
    bool UsesPad() const;
};

struct ScriptError {
    int line = 0;  // 0: not about one line (the file itself)
    std::string message;
};

// Reads a script; on the first bad line fills `error` and returns nothing.
std::optional<InputScript> ParseInputScript(std::string_view text, ScriptError* error);
std::optional<InputScript> LoadInputScript(const std::string& path, ScriptError* error);

}  // namespace engine
