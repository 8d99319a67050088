#pragma once
// The saved-game text: "|row:column:size:colour" for each of the 81 cells, then "|score", and in
// Arcade "|elapsed seconds". The empty text means that no game is saved.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/mirror_grid.hpp"

namespace marblix {

struct SavedBall {
    TileLocation location;
    ItemState size = ItemState::None;  // Half or Full
    ItemColor color = ItemColor::None;
    constexpr bool operator==(const SavedBall&) const = default;
};

struct SavedGame {
    std::vector<SavedBall> balls;  // row-major: row 0 first, column 0 first within a row
    int score = 0;
    std::vector<TileLocation> smallList;  // cells of the Half balls, row-major
    float elapsedTime = 0;                // Arcade only: seconds of the countdown already used

    MirrorGrid ToMirrorGrid() const;
    static SavedGame FromMirrorGrid(const MirrorGrid& grid_, int score_, float elapsedTime_ = 0);
    bool operator==(const SavedGame&) const = default;
};

// Either a whole game or, for a text that is empty or damaged anywhere, an error and nothing else.
struct SavedGameRead {
    std::optional<SavedGame> game;
    std::string error;
    explicit operator bool() const { return game.has_value(); }
};

// A preference key of a mode: prefix_ followed by the mode's name in capitals.
std::string StoreKeyOf(std::string prefix_, GameMode mode_);
// Preference key of a mode's saved game: "SAVE_NORMAL", "SAVE_ARCADE"; the daily board's "SAVE_DAILY".
std::string SavedGameKey(GameMode mode_, bool daily_ = false);
// Preference key of the free bombs the saved game of a mode may still get for a video
// ("FREE_BOMBS_NORMAL"): written in the same store batch as the saved game, absent for a game
// saved before it existed (which then has all of them).
std::string FreeBombsKey(GameMode mode_, bool daily_ = false);

bool HasSavedGame(std::string_view text_);

// Arcade appends the elapsed time (7 significant digits, '.' as separator whatever the locale);
// any other mode writes the Normal form.
std::string WriteSavedGame(const MirrorGrid& grid_, int score_, GameMode mode_, float elapsedTime_ = 0);
std::string WriteSavedGame(const SavedGame& game_, GameMode mode_);

// Arcade reads the Arcade form; any other mode reads the Normal form.
SavedGameRead ReadSavedGame(std::string_view text_, GameMode mode_);

// The tutorial's preset board, in the Normal form with score 0.
extern const std::string_view kTutorialPreset;

}  // namespace marblix
