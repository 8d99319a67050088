#pragma once
// Helpers for tests that talk to a game service over 127.0.0.1: step the test world until
// something has happened, with a bound in real time (transfers take real time, frames do not).
#include <chrono>
#include <functional>
#include <thread>

#include "support/test_world.hpp"

namespace servicetest {

inline bool StepUntil(testsupport::TestWorld& tw, const std::function<bool()>& done, double wallSeconds = 15.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        tw.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps for a while in real time, for checks that something does not happen.
inline void StepFor(testsupport::TestWorld& tw, double wallSeconds) {
    StepUntil(tw, [] { return false; }, wallSeconds);
}

}  // namespace servicetest
