#pragma once
// Where each cell sits on the board object, in the board's local units.
#include <array>

#include "rules/board_types.hpp"

namespace marblix {

struct BoardGeometry {
    static constexpr std::array<float, 9> xPosition{-3.09f, -2.315f, -1.545f, -0.775f, 0.0f,
                                                    0.775f, 1.545f,  2.315f,  3.09f};
    static constexpr std::array<float, 9> yPosition{-3.09f, -2.315f, -1.545f, -0.775f, 0.0f,
                                                    0.775f, 1.545f,  2.315f,  3.09f};

    // Local position of a cell's centre.
    static constexpr BoardPoint CellPosition(TileLocation location_) {
        return {xPosition[static_cast<std::size_t>(location_.xCord)],
                yPosition[static_cast<std::size_t>(location_.yCord)]};
    }
};

}  // namespace marblix
