#include "board/replay_watch.hpp"

#include <algorithm>

#include "board/base_grid.hpp"
#include "platform/core/time.hpp"
#include "platform/widgets/text.hpp"
#include "platform/sys/log.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/replay.hpp"
#include "ui/key_map.hpp"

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

std::string ReplayWatch::CaptionText(int speed_, int turn_, int turns_, bool paused_) {
    return std::string(paused_ ? "PAUSED " : "WATCHING ") + std::to_string(speed_) + "x   TURN " +
           std::to_string(turn_) + " / " + std::to_string(turns_);
}

void ReplayWatch::ReadKeys() {
    if (!_playback) return;
    if (KeyMap::Pressed(GameAction::Confirm)) _paused = !_paused;
    if (KeyMap::Pressed(GameAction::Item1)) SetSpeed(1);
    if (KeyMap::Pressed(GameAction::Item2)) SetSpeed(2);
    if (KeyMap::Pressed(GameAction::Item3)) SetSpeed(4);
    const int at = _seekTo.value_or(_playback->turn());
    if (KeyMap::Pressed(GameAction::Left)) SeekTo(at - 1);
    if (KeyMap::Pressed(GameAction::Right)) SeekTo(at + 1);
    if (KeyMap::Pressed(GameAction::PageUp)) SeekTo(at - 10);
    if (KeyMap::Pressed(GameAction::PageDown)) SeekTo(at + 10);
}

void ReplayWatch::Update() {
    ReadKeys();
    if (engine::Text* t = caption.Get(); t && _playback) {
        const std::string text = CaptionText(_speed, _playback->turn(), _playback->turnCount(), _paused);
        if (t->text != text) t->text = text;
    }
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
