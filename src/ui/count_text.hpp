#pragma once
// How the game writes a count for people (coins, scores, prices): thousands grouped with commas,
// "1,234,567", the same on every screen.
#include <cstdint>
#include <string>

namespace marblix {

std::string CountText(std::int64_t value_);

}  // namespace marblix
