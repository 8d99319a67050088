#include "board/rules/color_draw.hpp"

#include <algorithm>

namespace marblix {

ItemColor ColorDraw::GetNextColor(Dice& random_) {
    // The least drawn colours, in ascending colour number; written without branches on the
    // counters, which the draw keeps close to one another.
    int least = itemsCount[0];
    for (int c = 1; c < kColorCount; ++c) least = std::min(least, itemsCount[static_cast<std::size_t>(c)]);
    int candidates[kColorCount];
    int n = 0;
    for (int c = 0; c < kColorCount; ++c) {
        candidates[n] = c;
        n += itemsCount[static_cast<std::size_t>(c)] == least ? 1 : 0;
    }
    // There is always a candidate; the fallback only keeps the draw total.
    const int picked = n > 0 ? candidates[random_.Range(0, n)] : random_.Range(0, kColorCount);
    ++itemsCount[static_cast<std::size_t>(picked)];
    return static_cast<ItemColor>(picked);
}

}  // namespace marblix
