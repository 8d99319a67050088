#pragma once
// A replay played back a turn at a time, for watching a game: each step answers the turn's
// TurnResult (what the board shows), and a seek to any turn plays again from the deal (a scrubber
// by turn). Speed and pause are the watcher's; the rules only say what each turn did.
#include <string>

#include "rules/replay_verifier.hpp"

namespace marblix {

class ReplayPlayback {
public:
    explicit ReplayPlayback(ReplayRead read_);

    bool ok() const { return _read.error.empty(); }
    const std::string& error() const { return _read.error; }
    int turnCount() const { return static_cast<int>(_read.turns.size()); }
    int turn() const { return _turn; }  // turns played so far
    bool AtEnd() const { return _turn >= turnCount() || !_why.empty(); }
    // Why the last step stopped short (an illegal turn); empty otherwise.
    const std::string& stopped() const { return _why; }
    const PlaySession& session() const { return _session; }
    const ReplayTurn* NextTurn() const { return AtEnd() ? nullptr : &_read.turns[static_cast<std::size_t>(_turn)]; }

    // Plays the next turn into result_; false at the end or when the turn is not legal.
    bool Step(TurnResult& result_);
    // The session as it stands after turn_ turns (clamped to the replay), played from the deal.
    void Seek(int turn_);

private:
    ReplayRead _read;
    PlaySession _session;
    int _turn = 0;
    ReplayProgress _progress;
    std::string _why;
};

}  // namespace marblix
