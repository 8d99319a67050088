/*
 * Sums the digits along the chain of wheels.
 */
#include "presentation/score_board.hpp"

namespace marblix {

int ScoreBoard::ShownScore() const {
    int value = 0;
    int place = 1;
    for (const InfiniteScollView* wheel = scoreView.Get(); wheel; wheel = wheel->biggerView.Get()) {
        const int digit = wheel->ShownDigit();
        // A wheel without panels returns -1 and adds nothing, but still takes up a decimal place.
        if (digit > 0) value += digit * place;
        place *= 10;
    }
    return value;
}

}  // namespace marblix
