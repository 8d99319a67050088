#pragma once
// A whole game of the board's rules as a plain value, without scene objects or timing: the same
// steps the board components drive, usable by the simulator, the benchmarks and the tests.
#include <optional>
#include <vector>

#include "board/rules/coin_plan.hpp"
#include "board/rules/color_draw.hpp"
#include "board/rules/match_checker.hpp"
#include "board/rules/path_finder.hpp"
#include "board/rules/saved_game.hpp"
#include "platform/sys/random.hpp"

namespace marblix {

enum class TurnOutcome : int {
    Rejected,  // not a legal move: no Full ball at the start, a Full ball at the destination, or game over
    NoRoute,   // nothing changed
    Matched,   // a line through the moved ball vanished; nothing grew, nothing was announced
    Grown,     // no line at the destination: Half balls grew, new ones were announced (or the last cell filled)
    GameOver,  // as Grown, but the board is full and no line vanished
};

struct TurnResult {
    TurnOutcome outcome = TurnOutcome::Rejected;
    Route route;                         // when the ball moved
    bool landedOnHalf = false;           // the Half ball at the destination was destroyed
    std::vector<MatchGroup> groups;      // every group removed this turn, in the order found
    std::vector<ScorePosition> scores;   // the entries that score (fewer than groups when the board filled)
    CellList announced;                  // cells of the Half balls announced this turn
    std::optional<TileLocation> lastCell;  // the last free cell, filled with a Full ball
    std::vector<CoinPlan> coins;         // one plan per group, last group first
    int points = 0;                      // sum of scores

    // Empties the result but keeps the lists' storage, so a reused result does not allocate.
    void Clear();
};

struct RulesGame {
    MirrorGrid board;
    ColorDraw draw;
    FixedList<ItemColor, GameConfig::RESPAWN_COUNT> nextColors;
    CellList smallList;  // cells whose Half balls grow after the next move without a line
    int point = 0;
    int collectedGold = 0;
    bool isGameOver = false;

    // Empty board, zero colour counters, no next colours, score and coins 0.
    void Initialize();
    // Initialize, then the opening: three Half and three Full balls of drawn colours in six
    // different rows and columns, then the next colours.
    void StartGame(engine::Random& random_);
    // Initialize, then the saved balls (Half ones announced, in row-major order), the score and
    // fresh next colours.
    void LoadSavedGame(const SavedGame& game_, engine::Random& random_);
    SavedGame Save(float elapsedTime_ = 0) const;

    // One whole turn. The out-parameter form reuses the result's storage.
    void PlayMove(TileLocation from_, TileLocation to_, engine::Random& random_, TurnResult& result_);
    TurnResult PlayMove(TileLocation from_, TileLocation to_, engine::Random& random_);

    // The steps of a turn, for callers that drive them one at a time.
    // Moves the ball (the route must have been found); true when a Half ball was under the destination.
    bool MoveBall(TileLocation from_, TileLocation to_);
    // Half balls of smallList grow (last to first), then each is checked for lines on its own.
    void Grow(std::vector<MatchGroup>& groups_, std::vector<ScorePosition>& scores_);
    // Announces up to three Half balls in the next colours, or with 0-1 free cells fills the last
    // cell, drops the scores gathered so far and sets isGameOver_ when no line results; then draws
    // new next colours. Cells announced are added to announced_ when given.
    void Respawn(std::vector<MatchGroup>& result_, std::vector<ScorePosition>& scorePos_, bool& isGameOver_,
                 engine::Random& random_, CellList* announced_ = nullptr,
                 std::optional<TileLocation>* lastCell_ = nullptr);
    void UpdateNextColors(engine::Random& random_);
    // Removes the groups (last to first), plans their coins (last group first) and adds the
    // scores; returns the points added.
    int RemoveGroups(const std::vector<MatchGroup>& groups_, const std::vector<ScorePosition>& scores_,
                     engine::Random& random_, std::vector<CoinPlan>* coins_ = nullptr);
    // After a power item: when no Full ball is left and a cell is free, a Full ball of a drawn
    // colour appears in a random free cell; returns that cell.
    std::optional<TileLocation> CheckAfterUseItem(engine::Random& random_);
};

}  // namespace marblix
