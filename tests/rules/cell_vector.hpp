#pragma once
// A cell list as a vector, so that tests compare it with EXPECT_EQ and print it when it differs.
#include <vector>

#include "rules/mirror_grid.hpp"

namespace marblix::ruletest {

inline std::vector<TileLocation> Cells(const CellList& list) { return {list.begin(), list.end()}; }

}  // namespace marblix::ruletest
