#include "rules/color_draw.hpp"

#include <algorithm>

#include "rules/cell_bits.hpp"

namespace marblix {

ItemColor ColorDraw::GetNextColor(Dice& random_) {
    // The least drawn colours as the bits of a mask, without branches on the counters (which the
    // draw keeps close to one another); the k-th candidate in ascending colour number is the
    // mask's k-th set bit.
    int least = itemsCount[0];
    for (int c = 1; c < kColorCount; ++c) least = std::min(least, itemsCount[static_cast<std::size_t>(c)]);
    static_assert(kColorCount <= 8, "the candidates index a table of one-byte masks");
    unsigned candidates = 0;
    for (int c = 0; c < kColorCount; ++c)
        candidates |= (itemsCount[static_cast<std::size_t>(c)] == least ? 1u : 0u) << c;
    // There is always a candidate; the fallback only keeps the draw total.
    const int n = cell_bits::Count64(candidates);
    const int picked =
        n > 0 ? cell_bits::kByteSelect.at[candidates][random_.Range(0, n)] : random_.Range(0, kColorCount);
    ++itemsCount[static_cast<std::size_t>(picked)];
    return static_cast<ItemColor>(picked);
}

}  // namespace marblix
