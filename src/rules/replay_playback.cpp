#include "rules/replay_playback.hpp"

#include <algorithm>

namespace marblix {

ReplayPlayback::ReplayPlayback(ReplayRead read_) : _read(std::move(read_)) {
    if (ok()) _session = StartReplay(_read);
}

bool ReplayPlayback::Step(TurnResult& result_) {
    result_.Clear();
    if (!ok() || AtEnd()) return false;
    if (!PlayReplayTurn(_session, _read.turns[static_cast<std::size_t>(_turn)], result_, _why, _progress)) return false;
    ++_turn;
    return true;
}

void ReplayPlayback::Seek(int turn_) {
    if (!ok()) return;
    const int target = std::clamp(turn_, 0, turnCount());
    if (target < _turn || !_why.empty()) {
        _session = StartReplay(_read);
        _turn = 0;
        _progress = {};
        _why.clear();
    }
    TurnResult result;
    while (_turn < target && Step(result)) {}
}

}  // namespace marblix
