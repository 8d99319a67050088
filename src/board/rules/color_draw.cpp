#include "board/rules/color_draw.hpp"

namespace marblix {

ItemColor ColorDraw::GetNextColor(Dice& random_) {
    // The least drawn colours, in ascending colour number.
    int candidates[kColorCount];
    int n = 0;
    int least = itemsCount[0];
    for (int c = 0; c < kColorCount; ++c) {
        const int count = itemsCount[static_cast<std::size_t>(c)];
        if (count < least) {
            least = count;
            n = 0;
        }
        if (count == least) candidates[n++] = c;
    }
    // There is always a candidate; the fallback only keeps the draw total.
    const int picked = n > 0 ? candidates[random_.Range(0, n)] : random_.Range(0, kColorCount);
    ++itemsCount[static_cast<std::size_t>(picked)];
    return static_cast<ItemColor>(picked);
}

}  // namespace marblix
