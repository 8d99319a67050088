#pragma once
// One game being played, as a plain value without scene objects, timing or the engine: the mirror
// grid, the score, the coins earned this game, the next colours and the colour draw, the undo
// history, the Arcade time, the tutorial step and whether the game is over. A turn is one call
// that changes all of it at once and returns a TurnResult saying everything that happened; the
// board scene only plays that result back, and the caller commits the session after each turn.
// The play scene, the simulator and the benchmarks all run this one copy of the rules.
//
// Adding a kind of turn (a power item, for example):
//  1. Put it in its own file beside this one, as a free function taking the session, the turn's
//     arguments and the result to fill: `void UseHammer(PlaySession&, TileLocation, TurnResult&)`.
//  2. Open with `if (!session_.BeginTurn(result_, PowerItemID::Hammer)) return;` — it empties the
//     result, marks the kind and refuses a game that is over (outcome Rejected).
//  3. Change `session_.grid` (and `smallList` for Half balls), listing the balls the item takes in
//     `result_.removed`. Hand any lines to `session_.Vanish(found, result_)`: that settles their
//     points, coins and Arcade time at once and forgets the undo history.
//  4. Close with `session_.CheckAfterUseItem(result_)`: it keeps a movable ball on the board (a Full
//     ball appears when none is left), reported in `result_.spawned`; set `result_.outcome` to Used.
//  In the scene, `BaseGrid::CommitTurn(result, ChargeFor(id, stock), id)` keeps the turn and its
//  price in one store write before anything is shown; the item's own routine then animates the
//  result. An item that needs new looks adds its own fields to TurnResult.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/coin_plan.hpp"
#include "rules/color_draw.hpp"
#include "rules/dice.hpp"
#include "rules/match_checker.hpp"
#include "rules/path_finder.hpp"
#include "rules/replay.hpp"
#include "rules/saved_game.hpp"

namespace marblix {

enum class TurnOutcome : int {
    Rejected,  // not a legal turn: nothing changed
    NoRoute,   // the ball cannot get there: nothing changed
    Matched,   // a line through the moved ball vanished; nothing grew, nothing was announced
    Grown,     // no line at the destination: Half balls grew, new ones were announced (or the last cell filled)
    GameOver,  // as Grown, but the board is full and no line vanished: the game has ended
    Undone,    // the newest move was taken back
    Used,      // a power item acted on the board
};

// A line that vanished this turn: its cells, the points it scored and where they show, its coins.
struct VanishedGroup {
    MatchGroup cells;
    ScorePosition score;
    CoinPlan coins;
};

struct TurnResult {
    TurnOutcome outcome = TurnOutcome::Rejected;
    PowerItemID item = PowerItemID::None;  // None for a move or an undo
    TileLocation from, to;                 // the moved ball's start and destination (of an undo: the move undone)
    Route route;                           // cells the ball passes, first step first (an undo: back to the start)
    bool landedOnHalf = false;             // a Half ball lay under the destination (an undo brings it back)
    CellList grown;                        // Half balls that grew (an undo: that shrink back)
    CellList announced;                    // Half balls announced (an undo: that are taken away)
    std::optional<TileLocation> lastCell;  // the last free cell, filled with a Full ball
    std::vector<VanishedGroup> vanished;   // each distinct line once, in the order found
    CellList removed;                      // balls a power item took, not by a line
    std::optional<TileLocation> spawned;   // a Full ball that appeared so that a move stays possible
    int points = 0;                        // points of all vanished lines, already in the score
    int coins = 0;                         // coins of all vanished lines, already earned
    float timeBonus = 0;                   // Arcade seconds given back, already on the clock
    bool gameOver = false;                 // the game ended with this turn

    // True when the session changed.
    bool Changed() const { return outcome != TurnOutcome::Rejected && outcome != TurnOutcome::NoRoute; }
    // Empties the result but keeps the lists' storage, so a reused result does not allocate.
    void Clear();
};

// What the session was before one move, so that the move can be taken back.
struct UndoSnapshot {
    // A constructor of its own, so that adding a snapshot to the history does not first clear its
    // whole storage to zeros (the lists still start empty).
    UndoSnapshot() {}
    MirrorGrid grid;
    CellList smallList;
    TileLocation from, to;
    Route route;
    bool landedOnHalf = false;
    FixedList<TileLocation, GameConfig::RESPAWN_COUNT> announced;
    bool operator==(const UndoSnapshot&) const = default;
};

// The seed of the game_-th board started in a run seeded with runSeed_ (counted from 0): the play
// scene and marblix-sim derive their sessions alike, so the same seed deals the same games.
constexpr std::uint64_t SessionSeed(std::uint64_t runSeed_, int game_) {
    std::uint64_t z = runSeed_ + static_cast<std::uint64_t>(game_) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class PlaySession {
public:
    MirrorGrid grid;
    ColorDraw draw;
    FixedList<ItemColor, GameConfig::RESPAWN_COUNT> nextColors;
    CellList smallList;  // cells whose Half balls grow after the next move without a line
    int score = 0;
    int collectedGold = 0;              // coins earned this game
    std::vector<UndoSnapshot> history;  // newest last; forgotten whenever a line vanishes
    GameMode mode = GameMode::Normal;
    float elapsedTime = 0;  // Arcade: seconds of the countdown used
    bool isTutorial = false;
    int tutorialStep = 0;
    bool isGameOver = false;
    std::uint64_t seed = 1;  // the dice's seed when the session was made (a new game deals from it)
    int dailyDay = 0;        // the daily board's day (seed is then DailySeed of it); 0 for other games
    Dice dice;
    // Every turn of the game as it is played, from its deal (NewGame) on; the tutorial's guided game
    // records nothing. Load leaves it alone: the play scene continues the stored replay of a resumed
    // game (ContinueReplay).
    Replay replay;

    // Cells of the tutorial steps 0 to 5, as (column, row); step 6 ends the tutorial.
    static constexpr int TUTORIAL_LAST_STEP = 6;
    static constexpr std::array<TileLocation, TUTORIAL_LAST_STEP> TUTORIAL_CELLS{
        {{5, 0}, {4, 4}, {8, 5}, {0, 4}, {0, 0}, {6, 8}}};

    PlaySession() = default;
    explicit PlaySession(std::uint64_t seed_, GameMode mode_ = GameMode::Normal)
        : mode(mode_), seed(seed_), dice(seed_) {}
    // The dice start over from seed_, the next game deals from it.
    void Seed(std::uint64_t seed_) {
        seed = seed_;
        dice.Seed(seed_);
    }

    // Empty board, zero colour counters, no next colours, score, coins and time 0, no history;
    // keeps the mode and the dice.
    void Initialize();
    // Initialize, then the opening: three Half and three Full balls of drawn colours in six
    // different rows and columns, then the next colours. Answers the six cells in the order placed.
    // A new replay starts from the session's seed (none in the tutorial).
    FixedList<TileLocation, 2 * GameConfig::RESPAWN_COUNT> NewGame();
    // Initialize, then the saved balls (Half ones announced, in row-major order), the score, the
    // Arcade time (kept inside the countdown) and fresh next colours. A full board is a game over
    // (in Normal still awaiting an item: AwaitsItem).
    void Load(const SavedGame& game_);
    SavedGame Save() const;
    // After Load: continues stored_, the replay of the game that was saved, when it plays to this
    // very board and score; the resume and the dice's new seed become its next turn. Otherwise (a
    // game saved without one, or a replay that does not lead here) the game goes on unrecorded.
    // True when the replay continues.
    bool ContinueReplay(std::string stored_);
    // The mode's saved-game text of the game as it stands.
    std::string SavedText() const;

    // A move of the Full ball at from_ to to_: route, the line at the destination, or growth and
    // new balls with their lines; everything earned is settled before it returns.
    void Move(TileLocation from_, TileLocation to_, TurnResult& result_);
    TurnResult Move(TileLocation from_, TileLocation to_);
    // Takes back the newest move: the ball runs back, announced balls go, grown ones shrink, a
    // Half ball under the destination returns. Points and coins are never taken back (a line ends
    // the history). Rejected with no history or once the game is over.
    void Undo(TurnResult& result_);
    TurnResult Undo();
    bool CanUndo() const { return !isGameOver && !history.empty(); }

    // Arcade: the countdown runs dt_ seconds on; true on the call that uses up the time (the game
    // is then over). Other modes and finished games ignore it.
    bool AdvanceTime(float dt_);
    float RemainingTime() const { return GameConfig::ARCADE_TIME_CAP - elapsedTime; }

    // The board tutorial moves on a step; true when that step ends it.
    bool AdvanceTutorial();

    // Building blocks of a turn, for the kinds of turn written in their own files.
    // Empties the result and marks its kind; false (outcome Rejected) once the game is over.
    bool BeginTurn(TurnResult& result_, PowerItemID item_);
    // The found lines (with their scores, in the order found) vanish: a line already in this turn's
    // result counts once, cells are emptied, points, coins and Arcade time are settled, the history
    // is forgotten. Adds to result_.vanished, points, coins and timeBonus.
    void Vanish(std::vector<std::pair<MatchGroup, ScorePosition>>& found_, TurnResult& result_);
    // After a power item: when no Full ball is left and a cell is free, a Full ball of a drawn
    // colour appears in a random free cell (result_.spawned).
    void CheckAfterUseItem(TurnResult& result_);

    // Draws the three next colours.
    void UpdateNextColors();

    bool operator==(const PlaySession&) const = default;

private:
    // Looks for lines through cell_, adding one entry to found_ when there is one.
    void FindLine(TileLocation cell_, std::vector<std::pair<MatchGroup, ScorePosition>>& found_) const;
    // Half balls announced in the next colours, or with 0-1 free cells the last cell filled;
    // true when the board is full with no line at that last ball.
    bool Respawn(TurnResult& result_, std::vector<std::pair<MatchGroup, ScorePosition>>& found_);
    std::vector<std::pair<MatchGroup, ScorePosition>> _found;  // reused storage of a turn's lines
};

}  // namespace marblix
