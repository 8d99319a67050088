#pragma once
// The Normal mode's board: no time limit; a full board leads to the bomb offer.
#include "board/base_grid.hpp"

namespace marblix {

class NormalGrid : public BaseGrid {};

}  // namespace marblix
