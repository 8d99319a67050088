#pragma once
// Watching a game: the replay played back on the real board, a turn at a time with the animations
// of play, at 1x, 2x or 4x, with a pause and a seek to any turn (the scrubber). The board takes no
// input meanwhile (play never starts) and nothing of the watched game is kept.
#include <optional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "rules/replay_playback.hpp"

namespace engine {
class Text;
}

namespace marblix {

class BaseGrid;

class ReplayWatch : public engine::Component {
public:
    static constexpr int kSpeeds[] = {1, 2, 4};

    engine::Handle<BaseGrid> board;
    std::string replay;  // the text to watch (rules/replay.hpp)
    // The line that says what is on show ("WATCHING 2x  TURN 35 / 120"); optional.
    engine::Handle<engine::Text> caption;
    // The keys: Confirm pauses and plays on, the item keys 1-3 pick 1x, 2x, 4x, Left and Right step
    // a turn back or on, the page keys ten.
    static std::string CaptionText(int speed_, int turn_, int turns_, bool paused_);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // 1, 2 or 4 (anything else is ignored): the game's clock runs that much faster.
    void SetSpeed(int speed_);
    int speed() const { return _speed; }
    // The next of 1x, 2x, 4x, then 1x again.
    void NextSpeed();
    void SetPaused(bool paused_) { _paused = paused_; }
    bool paused() const { return _paused; }
    // The board as it stood after turn_ turns (clamped); taken up once the turn on show has ended.
    void SeekTo(int turn_);

    // The playback (none when the replay does not read).
    const ReplayPlayback* playback() const { return _playback ? &*_playback : nullptr; }
    // Every turn has been shown (or the replay stopped at one that is not legal).
    bool Ended() const;

private:
    void LayOut();
    void ReadKeys();
    std::optional<ReplayPlayback> _playback;
    std::optional<int> _seekTo;
    int _speed = 1;
    bool _paused = false;
    bool _laidOut = false;
};

}  // namespace marblix
