#pragma once
// The colour draw: always one of the least drawn colours, so every six draws give each colour once.
#include <array>

#include "rules/board_types.hpp"
#include "rules/dice.hpp"

namespace marblix {

class ColorDraw {
public:
    // Counters per colour number 0-5; they only ever grow.
    std::array<int, kColorCount> itemsCount{};

    void Reset() { itemsCount = {}; }
    ItemColor GetNextColor(Dice& random_);

    bool operator==(const ColorDraw&) const = default;
};

}  // namespace marblix
