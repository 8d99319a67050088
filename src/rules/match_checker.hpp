#pragma once
// Lines of five or more Full balls of one colour through a cell, and the points they are worth.
#include "rules/mirror_grid.hpp"

namespace marblix {

// One cell plus at most eight more on each of the four axes.
using MatchGroup = FixedList<TileLocation, 1 + 4 * 8>;

// Every line of at least MATCHED_COUNT through destination_ on the horizontal, vertical, rising
// and falling axes, as one group of distinct cells: the destination first, then each line's cells
// in the first direction outward and then the second. The colour compared is the destination's;
// its own size is not looked at. sPos_ (board-local) becomes the centre of the line when one line
// is found, the destination cell's position when several are, and is left alone when none is.
MatchGroup CheckMatch(const MirrorGrid& grid_, TileLocation destination_, BoardPoint& sPos_);

// Points of a group of count_ cells: 5 -> 2, 6 -> 4, 7 -> 6, 8 -> 9, anything else -> 15.
constexpr int CalculateScore(int count_) {
    switch (count_) {
        case 5: return 2;
        case 6: return 4;
        case 7: return 6;
        case 8: return 9;
        default: return 15;
    }
}

}  // namespace marblix
