#pragma once
// Whether the newest move can be taken back now, and if not, why: the one gate for the undo button,
// the keyboard and the pad, so each refuses the same way.
namespace marblix {

class BaseGrid;
class GridManager;

enum class UndoRefusal {
    None,           // it can
    NotNow,         // no game is being played, or a dialog, popup, fade or advert has the screen
    Busy,           // the board is still moving
    NothingToUndo,  // no move since the game began (or since a power item)
    NoCoins,        // no Undo item and fewer coins than its price
};

UndoRefusal WhyNoUndo(const BaseGrid& grid_);

// Takes the newest move back, or says why not: nothing at all while something else has the screen,
// otherwise the wrong-move sound and a hint (with the way to the shop when coins are short).
// On the board the scene's GridManager holds (none: nothing to undo).
bool RequestUndo(const GridManager* grids_);

}  // namespace marblix
