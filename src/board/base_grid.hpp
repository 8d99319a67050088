#pragma once
// The board controller: builds the cells, runs a game from the opening to game over, removes
// lines, and keeps the undo history. One board exists at a time, so its shared state is static.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid_row.hpp"
#include "board/move_tracker.hpp"
#include "board/rules/board_geometry.hpp"
#include "board/rules/board_types.hpp"
#include "board/rules/dice.hpp"
#include "board/rules/saved_game.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace marblix {

class BaseItem;
class BaseTile;

using TileGroup = std::vector<BaseTile*>;

class BaseGrid : public engine::Component {
public:
    static constexpr std::array<float, 9> xPosition = BoardGeometry::xPosition;
    static constexpr std::array<float, 9> yPosition = BoardGeometry::yPosition;

    static inline std::vector<GridRow> itemsBoard;
    static inline std::array<int, kColorCount> itemsCount{};  // colour draw counters, by colour number
    static inline engine::Handle<BaseItem> currentItem;       // the selected ball
    static inline GridState state = GridState::None;
    static inline int collectedGold = 0;
    static inline Dice dice;  // the rules' chances, seeded from the game's generator

    std::vector<ItemColor> nextColors;
    std::vector<BaseTile*> smallList;  // cells whose Half balls grow after the next move without a line
    engine::Handle<engine::GameObject> hand;
    bool isTutorial = true;
    int currentStep = 0;
    engine::Handle<engine::Collider2D> clickedDown;
    std::vector<MoveTracker> undoTracker;  // newest first

    // Timings of a turn, in seconds.
    static constexpr float SPAWN_WAIT = 0.25f;
    static constexpr float MOVE_SECONDS_PER_CELL = 0.05f;
    static constexpr float MATCH_WAIT = 0.75f;
    static constexpr float GAME_OVER_WAIT = 0.5f;
    static constexpr float UNDO_SECONDS_PER_CELL = 0.075f;
    static constexpr float VANISH_WAIT = 1.5f;
    static constexpr float SCORE_WAIT = 0.6f;

    // Cell (x, y) of the live board, or none.
    static BaseTile* GetTile(TileLocation location_);

    void Awake() override;
    void Start() override;
    void Update() override;

    // A tap on a cell: the one way in for the pointer and the keyboard cursor alike. Refused (false)
    // outside play, while the board is busy, or on a cell the tutorial has closed.
    bool TapTile(BaseTile* tile_);
    // Lets go of the selected ball, as a press beside the board does. False when none was selected.
    bool Deselect();

    // Turn cycle.
    void Initialize();
    engine::Routine Spawn();
    void MoveItem(BaseTile* destination_);
    void Grow();
    void Respawn(std::vector<TileGroup>& result, std::vector<ScorePosition>& scorePos, bool& isGameOver);
    void UpdateNextColors();
    std::vector<BaseTile*> GetFreeList() const;
    ItemColor GetNextColor();
    // The colour draw on the shared counters: one of the least drawn colours, at random.
    static ItemColor DrawColor();
    // World positions of the route from the selected ball to destination_, first step first; none
    // when no route exists.
    std::optional<std::vector<engine::Vec3>> GetPath(BaseTile* destination_) const;

    // Matching and scoring.
    TileGroup CheckMatch(BaseTile* destination_, engine::Vec3& sPos_) const;
    static int CalculateScore(int count_);
    engine::Routine MatchedProcess(std::vector<TileGroup> matchedTile_, std::vector<ScorePosition> scorePos_);
    void SpawnCoin(TileGroup& tiles_);
    void CheckAfterUseItem();

    // Undo.
    bool Undo();
    void ClearUndoTracker();

    // Mode hooks.
    virtual void GameOver();
    virtual void SaveCurrentGame();
    virtual void LoadSavedGame();
    virtual void LoadTutorialConfig(std::string_view config_);
    virtual void BonusAfterMatch() {}
    virtual void DoTutorialStep(int stepIndex_);

    // A player who has not finished the board tutorial plays it as the first game; switched off
    // only where plain games are wanted from the start.
    static inline bool tutorialAvailable = true;

    // Quitting the app while a game is under way keeps it as the mode's saved game.
    void OnApplicationQuit() override;

    // Cells of the tutorial steps 0 to 5, as (column, row); step 6 ends the tutorial.
    static constexpr int TUTORIAL_LAST_STEP = 6;
    static constexpr std::array<TileLocation, TUTORIAL_LAST_STEP> TUTORIAL_CELLS{
        {{5, 0}, {4, 4}, {8, 5}, {0, 4}, {0, 0}, {6, 8}}};

protected:
    engine::Routine GameOverProcess();
    // Reads a saved-game text and lays it onto the freshly initialised board: balls, announced
    // balls, score, then play may start. A text that is not a whole game changes nothing, logs
    // why, and answers none.
    std::optional<SavedGame> LayOutSavedGame(std::string_view text_, GameMode mode_);
    // The mode whose key and format this board saves under: the chosen mode, else Normal.
    GameMode SaveMode() const;

private:
    void BuildBoard();
    void OnMoveItemCompleted(BaseTile* destination_);
    engine::Routine GrowAndRespawnProcess(BaseTile* destination_);
    engine::Routine UndoProcess();
    // The pointer's cell collider, when it is a selectable cell.
    engine::Collider2D* HitTile() const;
    // Board-local position to world, on the board plane (z = 0).
    engine::Vec3 ToWorld(engine::Vec3 local_) const;
};

}  // namespace marblix
