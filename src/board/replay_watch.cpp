#include "board/replay_watch.hpp"

#include <algorithm>

#include "board/base_grid.hpp"
#include "platform/core/time.hpp"
#include "platform/sys/log.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/replay.hpp"

namespace marblix {

void ReplayWatch::Start() {
    if (BaseGrid* grid = board.Get()) grid->watching = true;
    _playback.emplace(ReadReplay(replay));
    if (!_playback->ok()) {
        engine::Log::Error("Watch ---> " + _playback->error());
        _playback.reset();
    }
}

void ReplayWatch::LayOut() {
    BaseGrid* grid = board.Get();
    if (!grid || !_playback) return;
    grid->session = _playback->session();
    grid->ShowSession();
    if (GUIManager_Main* hud = grid->playHud.Get()) hud->InitializeScore(grid->session.score);
}

void ReplayWatch::Update() {
    BaseGrid* grid = board.Get();
    if (!grid || !_playback || grid->state != GridState::Idle) return;
    if (!_laidOut) {
        // After the board's own Start, which sets up an empty board.
        _laidOut = true;
        LayOut();
        return;
    }
    if (_seekTo) {
        _playback->Seek(*_seekTo);
        _seekTo.reset();
        LayOut();
        return;
    }
    if (_paused || _playback->AtEnd()) return;
    const ReplayTurn* next = _playback->NextTurn();
    const bool move = next && next->kind == ReplayTurnKind::Move;
    TurnResult result;
    if (!_playback->Step(result)) {
        if (!_playback->stopped().empty()) engine::Log::Error("Watch ---> stopped: " + _playback->stopped());
        return;
    }
    grid->ShowTurn(_playback->session(), std::move(result), move);
}

void ReplayWatch::OnDestroy() {
    if (_speed != 1) engine::Time::SetTimeScale(1);
}

void ReplayWatch::SetSpeed(int speed_) {
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed_) == std::end(kSpeeds)) return;
    _speed = speed_;
    engine::Time::SetTimeScale(static_cast<float>(speed_));
}

void ReplayWatch::NextSpeed() { SetSpeed(_speed == 4 ? 1 : _speed * 2); }

void ReplayWatch::SeekTo(int turn_) {
    if (_playback) _seekTo = std::clamp(turn_, 0, _playback->turnCount());
}

bool ReplayWatch::Ended() const {
    const BaseGrid* grid = board.Get();
    return !_playback || (_playback->AtEnd() && (!grid || grid->state == GridState::Idle));
}

}  // namespace marblix
