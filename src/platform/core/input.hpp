#pragma once
// Pointer and keyboard state of the current frame, filled by the backend.
#include <array>

#include "platform/core/math.hpp"

namespace engine {

enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, U, Z, M, S, LeftCtrl, RightCtrl, Count };

struct InputState {
    Vec2 mousePosition;  // screen pixels, origin bottom-left
    bool button = false;
    bool buttonDown = false;  // went down this frame
    bool buttonUp = false;    // went up this frame
    bool pressTakenByUI = false;  // the current gesture belongs to a UI target
    std::array<bool, static_cast<int>(Key::Count)> keyHeld{};
    std::array<bool, static_cast<int>(Key::Count)> keyDown{};
    bool quitRequested = false;

    // Backend side: begin a frame's edges, then report events.
    void BeginFrame();
    void PointerMoved(Vec2 screen);
    void PointerPressed(Vec2 screen);
    void PointerReleased(Vec2 screen);
    void KeyPressed(Key k);
    void KeyReleased(Key k);
};

// What game code reads. Presses that land on a UI target are hidden from it.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static Vec2 mousePosition();
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);

    // Raw state, for the UI event system.
    static InputState* state;
};

}  // namespace engine
