#pragma once
// Helpers for tests that talk to a game service over 127.0.0.1: step the test world until
// something has happened, with a bound in real time (transfers take real time, frames do not).
#include <chrono>
#include <functional>
#include <thread>

#include "service/player_data.hpp"
#include "platform/net/http.hpp"
#include "support/test_world.hpp"

namespace clienttest {

inline bool StepUntil(testsupport::TestWorld& tw, const std::function<bool()>& done, double wallSeconds = 15.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        tw.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Before a test's service stops: the game's shared client drops what the test left unfinished and the
// connections it keeps for reuse. Otherwise the server's stop waits for each of them to time out
// (a connection opened for a request never sent, an idle keep-alive one: 5 s each).
inline void LetGoOfTheService() {
    engine::Http::Shared().CancelAll();
    engine::Http::Shared().CloseIdleConnections();
}

// Steps for a while in real time, for checks that something does not happen.
inline void StepFor(testsupport::TestWorld& tw, double wallSeconds) {
    StepUntil(
        tw, [] { return false; }, wallSeconds);
}

// Steps until no transfer has been in flight for a few frames in a row (answers may start more).
inline bool Settle(testsupport::TestWorld& tw, double wallSeconds = 15.0) {
    int quiet = 0;
    return StepUntil(
        tw, [&] { return (engine::Http::Shared().InFlight() == 0 ? ++quiet : (quiet = 0)) >= 5; }, wallSeconds);
}

// The service's answer carrying a player record.
inline std::string PlayerAnswer(const marblix::PlayerData& record, int respond = 1) {
    return "{\"respond\":" + std::to_string(respond) + ",\"playerData\":" + record.ToJson() + "}";
}

}  // namespace clienttest
