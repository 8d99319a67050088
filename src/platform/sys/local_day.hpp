#pragma once
// Today on the player's local calendar, as a day number (days since 1970-01-01), for what the game
// gives once a day. The setting "clock.day_shift" moves it by whole days (a test, or a check of
// two days in a row without waiting).
#include <cstdint>

namespace engine {

std::int32_t LocalCalendarDay();

}  // namespace engine
