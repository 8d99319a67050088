#pragma once
// Shared values of the board: enumerations (their numbers are written into saved games),
// the cell address, the game's constants and the floating-score record.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace marblix {

enum class ItemColor : std::int8_t { None = -1, Green = 0, Blue = 1, Red = 2, Purple = 3, Yellow = 4, Orange = 5 };
enum class ItemState : std::int8_t { None = -1, Half = 0, Full = 1 };
enum class GridState : std::int8_t { None = -1, Idle = 0, Moving = 1 };
enum class GameMode : int { None = -1, Normal = 0, Arcade = 1 };
enum class GameState : int { None = -1, Preparing = 0, Playing = 1, Pausing = 2, Over = 3 };
enum class PowerItemID : int { None = -1, Undo = 0, Hammer = 1, Bomb = 2, TNT = 3 };

inline constexpr int kColorCount = 6;

// Name of a mode as the scenes and saved-game keys use it: "Normal", "Arcade", "None".
std::string_view ToString(GameMode mode_);
// One letter per colour ("GBRPYO"), '?' for None; used by the printable grid.
char ColorLetter(ItemColor color_);

// A cell address: column counted from the left, row counted from the bottom.
struct TileLocation {
    int xCord = 0;
    int yCord = 0;
    constexpr TileLocation() = default;
    constexpr TileLocation(int x_, int y_) : xCord(x_), yCord(y_) {}
    constexpr bool operator==(const TileLocation&) const = default;
};
// Writes "x,y".
std::ostream& operator<<(std::ostream& out_, TileLocation location_);

struct GameConfig {
    static constexpr int ROW_AMOUNT = 9;
    static constexpr int COLUMN_AMOUNT = 9;
    static constexpr int MATCHED_COUNT = 5;
    static constexpr int RESPAWN_COUNT = 3;
    static constexpr int COIN_VALUE = 2;
    static constexpr float COIN_WAITING = 0.5f;
    static constexpr float COINT_WAITING_PLUS = 0.25f;
    static constexpr float ARCADE_TIME_CAP = 120.0f;
    static constexpr float ARCADE_TIME_BONUS = 5.0f;
    static constexpr int REWARD_COUNT = 2;
    // How long a moved ball takes per cell of its route, and an undone one on its way back; the
    // next turn waits for it, so an Arcade replay's clock moves on by at least that much.
    static constexpr float MOVE_SECONDS_PER_CELL = 0.05f;
    static constexpr float UNDO_SECONDS_PER_CELL = 0.075f;
    // Indexed by PowerItemID.
    static constexpr std::array<int, 4> ITEM_PRICES{100, 200, 1500, 3000};

    static constexpr int CELL_COUNT = ROW_AMOUNT * COLUMN_AMOUNT;
};

constexpr bool IsOnBoard(TileLocation location_) {
    return location_.xCord >= 0 && location_.xCord < GameConfig::COLUMN_AMOUNT && location_.yCord >= 0 &&
           location_.yCord < GameConfig::ROW_AMOUNT;
}

// A point on the board's plane, in the board's local units (its centre is 0,0).
struct BoardPoint {
    float x = 0;
    float y = 0;
    constexpr bool operator==(const BoardPoint&) const = default;
};

// Where, how much and in which colour a vanished group's points are shown.
struct ScorePosition {
    BoardPoint position;
    int score = 0;
    ItemColor color = ItemColor::None;
    constexpr ScorePosition() = default;
    constexpr ScorePosition(BoardPoint position_, int score_, ItemColor color_)
        : position(position_), score(score_), color(color_) {}
    constexpr bool operator==(const ScorePosition&) const = default;
};

}  // namespace marblix
