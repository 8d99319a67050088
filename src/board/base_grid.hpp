#pragma once
// The board controller: builds the cells and plays the session's turns on them. The game itself —
// balls, score, coins, undo history, Arcade time, tutorial step — lives in `session`, a plain value
// of the rules; a tap asks the session for a turn, commits the session to the store at once, and
// then animates the turn's result. Nothing the player earns waits on an animation.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid_row.hpp"
#include "rules/board_geometry.hpp"
#include "rules/board_types.hpp"
#include "rules/move_hint.hpp"
#include "rules/play_session.hpp"
#include "rules/power_item_rules.hpp"
#include "rules/saved_game.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "ui/game_services.hpp"

namespace engine {
class Collider2D;
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace marblix {

class GUIManager_Main;

class BaseItem;
class BaseTile;

class BaseGrid : public engine::Component {
public:
    static constexpr std::array<float, 9> xPosition = BoardGeometry::xPosition;
    static constexpr std::array<float, 9> yPosition = BoardGeometry::yPosition;

    PlaySession session;              // the game being played
    std::vector<GridRow> itemsBoard;  // the cells, [row][column]
    // The scene's services (the play scene's builder hands them over; empty ones mean no such
    // manager here).
    GameServices services;
    // The play screen's HUD the board reports to (score, coins, next colours, the deal), set by the
    // play scene's builder; none: nothing is shown.
    engine::Handle<GUIManager_Main> playHud;
    engine::Handle<BaseItem> currentItem;  // the selected ball
    GridState state = GridState::None;     // Moving while a turn is being shown
    engine::Handle<engine::GameObject> hand;
    engine::Handle<engine::Collider2D> clickedDown;
    // Seconds of play (input taken, not the tutorial) not yet counted in the statistics: the next
    // committed turn counts their whole seconds.
    float unsettledPlaySeconds = 0;
    // Seconds of play in Normal since the last move (or tap); at kMoveHintSeconds the hint lights.
    float secondsWithoutMove = 0;
    std::optional<MoveHint> shownHint;  // lit on the board until the next tap or turn

    // Timings of a turn, in seconds.
    static constexpr float SPAWN_WAIT = 0.25f;
    static constexpr float MOVE_SECONDS_PER_CELL = GameConfig::MOVE_SECONDS_PER_CELL;
    static constexpr float MATCH_WAIT = 0.75f;
    static constexpr float GAME_OVER_WAIT = 0.5f;
    static constexpr float UNDO_SECONDS_PER_CELL = GameConfig::UNDO_SECONDS_PER_CELL;
    static constexpr float VANISH_WAIT = 1.5f;
    static constexpr float SCORE_WAIT = 0.6f;

    static constexpr int TUTORIAL_LAST_STEP = PlaySession::TUTORIAL_LAST_STEP;
    static constexpr std::array<TileLocation, TUTORIAL_LAST_STEP> TUTORIAL_CELLS = PlaySession::TUTORIAL_CELLS;

    // The board of the loaded play scene, or none.
    static BaseGrid* Live();
    // The board a context's GridManager holds, or none.
    static BaseGrid* Of(const engine::Handle<GridManager>& grids_);
    // Cell (x, y) of the live board, or none.
    static BaseTile* GetTile(TileLocation location_);
    // Cell (x, y) of this board, or none.
    BaseTile* Tile(TileLocation location_) const;

    // The session's values under the names the board has always used.
    bool isTutorial() const { return session.isTutorial; }
    int currentStep() const { return session.tutorialStep; }
    int collectedGold() const { return session.collectedGold; }
    int point() const { return session.score; }
    const CellList& smallList() const { return session.smallList; }
    std::vector<ItemColor> nextColors() const { return {session.nextColors.begin(), session.nextColors.end()}; }

    void Awake() override;
    void Start() override;
    // A game being watched (ReplayWatch beside the board): its turns come from a replay, input
    // stays off, nothing is kept, and its end shows no dialog.
    bool watching = false;
    // Shows a watched turn: the session becomes after_ (the game once the turn is played) and the
    // turn's result plays on the board with the animations of play (move_: a move; the other kinds
    // of turn show the board they leave). Only while the board is idle.
    void ShowTurn(const PlaySession& after_, TurnResult result_, bool move_);
    void Update() override;

    // A tap on a cell: the one way in for the pointer and the keyboard cursor alike. Refused (false)
    // outside play, while the board is busy, or on a cell the tutorial has closed.
    bool TapTile(BaseTile* tile_);
    // Lets go of the selected ball, as a press beside the board does. False when none was selected.
    bool Deselect();

    // The state of play, of which the board is the one writer (GameManager::state()).
    // Held (Preparing): the board takes no input — while it deals, after a game's last turn, while an
    // offer or a free bomb's flight is on screen. Resumed (Playing): input again.
    void HoldPlay();
    void ResumePlay();
    // Whether the game's state of play lets the board take input.
    bool Playing() const;

    // Turn cycle.
    void Initialize();
    // A fresh game: the session's opening, committed, then shown ball by ball.
    void StartNewGame();
    // Sends the selected ball to destination_: the session plays the turn, the store keeps it,
    // the board shows it.
    void MoveItem(BaseTile* destination_);
    // World positions of the cells of a route, in its order.
    std::vector<engine::Vec3> RoutePositions(const Route& route_) const;
    static int CalculateScore(int count_);

    // Undo: takes back the newest move, paid with a held Undo or its price in coins.
    bool Undo();
    void ClearUndoTracker() { session.history.clear(); }

    // Shows the session as it stands: every cell gets the ball the session has there, at rest.
    void ShowSession();

    // Writes what the turn settled — the mode's saved game and the local counters — in one store
    // write: coins earned, plus the charge of an item used. A finished game leaves no saved game,
    // the tutorial's preset board is never saved.
    void CommitTurn(const TurnResult& result_, ItemCharge charge_ = {}, PowerItemID chargedItem_ = PowerItemID::None);

    // The game goes on being kept: not the tutorial, not a game that has ended (a full Normal board
    // at its last chance is still a game).
    bool KeepsGame() const;
    // Writes the mode's saved game and its free bombs left in one store batch; a game that is not
    // kept leaves none.
    void StoreGame(engine::PreferenceStore& store_) const;
    // Keeps the replay of a game that has ended under BestReplayKey when it beats the one kept.
    void KeepBestReplay(engine::PreferenceStore& store_) const;

    // Mode hooks.
    virtual void GameOver();
    virtual void SaveCurrentGame();
    virtual void LoadSavedGame();
    virtual void LoadTutorialConfig(std::string_view config_);
    virtual void DoTutorialStep(int stepIndex_);
    // Lines of the result have just begun to vanish (their gains are already settled).
    virtual void BonusAfterMatch(const TurnResult&) {}

    // Quitting the app while a game is under way keeps it as the mode's saved game.
    void OnApplicationQuit() override;
    // A board that goes (back to Home, a replay) takes its play with it.
    void OnDestroy() override;

protected:
    engine::Routine GameOverProcess();
    // Reads a saved-game text into the session and shows it: balls, announced balls, score, then
    // play may start. A text that is not a whole game changes nothing, logs why, and answers false.
    bool LayOutSavedGame(std::string_view text_, GameMode mode_);
    // The mode whose key and format this board saves under: the chosen mode, else Normal.
    GameMode SaveMode() const;
    // Whether this board is the daily one (GameManager::dailyDay): its own save slot and replay keys.
    bool Daily() const;
    // Free bombs the bomb offer may still grant in this game (the HUD counts them down).
    int FreeBombsLeft() const;

private:
    void BuildBoard();
    // A ball object for the session's cell, replacing whatever the cell shows.
    BaseItem* ShowBall(TileLocation cell_);
    engine::Routine OpeningProcess(FixedList<TileLocation, 2 * GameConfig::RESPAWN_COUNT> cells_);
    engine::Routine MoveProcess(TurnResult result_, engine::Handle<BaseItem> ball_);
    engine::Routine UndoProcess(TurnResult result_);
    // The how-to-play card at the end of the guided game, shown once (kRulesCardShownKey).
    engine::Routine RulesCardProcess();
    // The vanish swirl of the result's lines, then their coins and floating scores.
    engine::Routine MatchedProcess(TurnResult result_);
    // Coins of one vanished line, waiting on its cells.
    void SpawnCoin(const VanishedGroup& group_);
    // Back to taking taps once a turn has been shown.
    void EndOfTurn();
    // The hint's clock runs in Normal play while the board waits for a move; at its time the ball
    // and cell of the rules' hint light up. Any tap or turn puts them out and starts it again.
    void RunMoveHint(float dt_);
    void PutOutMoveHint();
    void RefreshHud();
    // The pointer's cell collider, when it is a selectable cell.
    engine::Collider2D* HitTile() const;
    // Board-local position to world, on the board plane (z = 0).
    engine::Vec3 ToWorld(BoardPoint local_) const;
};

}  // namespace marblix
