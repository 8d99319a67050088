#pragma once
// The one game-wide holder: the mode being played, the state of play and whether the next board
// resumes the saved game. It lives on an object that survives scene loads.
//
// The state of play has one writer, the board (BaseGrid): it holds play while it deals, waits on
// a game's end or an offer, and lets it run again. Everyone else reads it.
#include <cstdint>
#include <functional>
#include <string>

#include "rules/board_types.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {

class GameManager : public SingletonMono<GameManager> {
public:
    GameMode mode = GameMode::None;  // set by the home screen (a play scene opened directly sets its own)
    bool loadSavedGame = false;
    // A player who has not finished the board tutorial plays it as the first game; switched off
    // only where plain games are wanted from the start.
    bool tutorialAvailable = true;
    int boardsStarted = 0;  // boards set up in this run: the n-th one deals from SessionSeed(seed, n)
    // The daily board's UTC day being played (Normal rules on that day's deal, its own save slot);
    // 0 for the other games. Set by the home screen's DAILY card.
    int dailyDay = 0;
    // A replay the next play scene shows instead of a game (board/replay_watch.hpp); the scene
    // takes it, so the game after is played again.
    std::string watchReplay;
    // Seconds since 1970 (UTC): the system clock, or a test's.
    std::function<std::int64_t()> utcClock;
    std::int64_t UtcNow() const;
    // The UTC day of now: the day whose board the DAILY card deals.
    int Today() const;

    // The board takes input only in Playing.
    GameState state() const { return _state; }

    void Awake() override;

    // The preference that is 0 once the player has finished (or left) the board tutorial.
    static constexpr const char* kTutorialKey = "TUTORIAL";
    // Whether the board tutorial has not been played yet (by the store's word), whether or not this
    // run offers it.
    static bool TutorialNotPlayed();
    // Whether the next (or current) game is the guided first game: the tutorial is offered and
    // not yet played.
    bool TutorialPending() const { return tutorialAvailable && TutorialNotPlayed(); }
    // The tutorial is behind the player from now on.
    static void MarkTutorialPlayed();

private:
    friend class BaseGrid;
    GameState _state = GameState::Preparing;  // no board has let play start
};

}  // namespace marblix
