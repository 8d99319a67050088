#pragma once
// A player without a mouse: the board cursor walked cell by cell with the arrows, the dialogs'
// focus ring stepped with Tab, both read off the screen as a player would.
#include <functional>
#include <string>

#include "board/board_cursor.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/sdk/ads_sdk.hpp"
#include "platform/widgets/selectable.hpp"
#include "support/test_world.hpp"
#include "ui/focus_ring.hpp"

namespace testsupport {

// Arrow presses from wherever the cursor is to (x, y), showing it first if need be.
inline void CursorTo(TestWorld& tw, int x, int y) {
    marblix::BoardCursor* cursor = marblix::BoardCursor::Current();
    if (!cursor) return;
    if (!cursor->shown()) tw.PressKey(engine::Key::Up);
    for (int guard = 0; guard < 40 && !(cursor->cell() == marblix::TileLocation{x, y}); ++guard) {
        const marblix::TileLocation at = cursor->cell();
        if (at.xCord != x)
            tw.PressKey(at.xCord < x ? engine::Key::Right : engine::Key::Left);
        else
            tw.PressKey(at.yCord < y ? engine::Key::Up : engine::Key::Down);
    }
}

// The name of the widget the focus ring is on, or "" when it shows none.
inline std::string Focused() {
    marblix::FocusRing* ring = marblix::FocusRing::Current();
    engine::Selectable* s = ring && ring->shown() ? ring->focused() : nullptr;
    return s ? s->gameObject().name : "";
}

// Tab until the ring is on the widget called `name`; false when a whole round never reached it.
inline bool FocusOn(TestWorld& tw, const std::string& name) {
    for (int guard = 0; guard < 20; ++guard) {
        if (Focused() == name) return true;
        tw.PressKey(engine::Key::Tab);
    }
    return false;
}

// An interstitial that came up is sent away with the back key (or button), once it can be closed.
// Answers whether one was showing; false too when it would not go.
inline bool DismissAdvert(TestWorld& tw, const std::function<void()>& pressBack) {
    tw.Step(2);
    if (!engine::AdsSdk::showingFullScreen()) return false;
    for (int press = 0; press < 300 && engine::AdsSdk::showingFullScreen(); ++press) pressBack();
    return !engine::AdsSdk::showingFullScreen();
}

// Past any advert, through the fade into `scene`, past the advert there; false when it never came.
inline bool Arrive(TestWorld& tw, const std::string& scene, const std::function<void()>& pressBack,
                   int* advertsClosed) {
    if (DismissAdvert(tw, pressBack)) ++*advertsClosed;
    for (int frame = 0; frame < 300 && engine::SceneManager::ActiveSceneName() != scene; ++frame) tw.Step();
    if (engine::SceneManager::ActiveSceneName() != scene) return false;
    if (DismissAdvert(tw, pressBack)) ++*advertsClosed;
    tw.RunSeconds(0.6);
    return !engine::AdsSdk::showingFullScreen();
}

}  // namespace testsupport
