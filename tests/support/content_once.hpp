#pragma once
// The game's content (scenes, templates, art) registered once per test run, as the game does at start.
#include "content/content.hpp"

namespace testsupport {

inline void RegisterContentOnce() {
    static const bool registered = [] {
        marblix::RegisterContent();
        return true;
    }();
    (void)registered;
}

}  // namespace testsupport
