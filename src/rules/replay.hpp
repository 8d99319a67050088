#pragma once
// A game as its replay: the mode, the deal's seed and every turn in order, as a compact text that
// the rules write while the game is played and can play again to the same board and score.
//
//   R1 <mode> <seed> <turn> <turn> ...
//
// mode is N (Normal) or A (Arcade), seed the deal's seed in decimal; the daily board writes
// "R1 D <day>" (Normal rules, the deal of that UTC day, rules/daily_deal.hpp). A turn is one word:
//   mXYxy   a move of the ball at column X, row Y to column x, row y (digits 0-8)
//   u       the newest move taken back
//   hXY bXY tXY   the hammer, bomb or TNT on the cell X,Y
//   rS      the game was resumed from its saved game, the dice going on from seed S (decimal):
//           a resumed session deals its next colours afresh, as the play scene does
// In Arcade every word ends in @T: the countdown's seconds used when it was played, in whole
// milliseconds. A move is five bytes, an Arcade move about eleven.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board_types.hpp"

namespace marblix {

enum class ReplayTurnKind : char { Move = 'm', Undo = 'u', Hammer = 'h', Bomb = 'b', TNT = 't', Resume = 'r' };

struct ReplayTurn {
    ReplayTurnKind kind = ReplayTurnKind::Move;
    TileLocation from, to;       // a move's cells; an item's cell is from
    std::uint64_t seed = 0;      // Resume: the dice's new seed
    std::optional<int> clockMs;  // Arcade: the countdown used, milliseconds
    bool operator==(const ReplayTurn&) const = default;
};

// Writes a game's replay as it is played. Until Start (and after Stop) it records nothing: the
// tutorial's guided game is not a replay.
class Replay {
public:
    // day_ above 0: the daily board of that day, whose deal the day names.
    void Start(GameMode mode_, std::uint64_t seed_, int day_ = 0);
    void Stop() { _text.clear(); }
    bool Recording() const { return !_text.empty(); }
    // Continues a replay kept in the store (the text must come from Start and the appends below).
    void Continue(std::string text_, GameMode mode_) {
        _text = std::move(text_);
        _mode = mode_;
    }
    const std::string& Text() const { return _text; }

    // elapsed_ is the Arcade countdown's seconds used, written only in Arcade.
    void Move(TileLocation from_, TileLocation to_, float elapsed_);
    void Undo(float elapsed_);
    void Item(PowerItemID item_, TileLocation cell_, float elapsed_);
    void Resume(std::uint64_t seed_, float elapsed_);

    bool operator==(const Replay&) const = default;

private:
    void Cell(TileLocation cell_);
    void Clock(float elapsed_);
    std::string _text;
    GameMode _mode = GameMode::Normal;
};

// A replay's text read into its parts, or why it does not read.
struct ReplayRead {
    GameMode mode = GameMode::Normal;
    std::uint64_t seed = 0;
    int day = 0;  // the daily board's day (its seed is DailySeed(day)); 0 for the other games
    std::vector<ReplayTurn> turns;
    std::string error;  // empty when it reads
    explicit operator bool() const { return error.empty(); }
};

// The most a replay may hold: longer texts are refused before they are read.
struct ReplayLimits {
    std::size_t maxBytes = 256 * 1024;
    std::size_t maxTurns = 20000;
};

// Preference keys: the replay of a mode's saved game, written in the same store batch as the saved
// game ("REPLAY_NORMAL"), and the replay of the player's best finished game of the mode, the one
// sent with the best score ("BEST_REPLAY_NORMAL"). The daily board has its own slot (daily_):
// "REPLAY_DAILY", and "BEST_REPLAY_DAILY" holding the best game of the latest day played.
std::string ReplayKey(GameMode mode_, bool daily_ = false);
std::string BestReplayKey(GameMode mode_, bool daily_ = false);

ReplayRead ReadReplay(std::string_view text_, const ReplayLimits& limits_ = {});

}  // namespace marblix
