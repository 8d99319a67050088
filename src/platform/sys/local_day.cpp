#include "platform/sys/local_day.hpp"

#include <ctime>

#include "platform/sys/settings.hpp"

namespace engine {

std::int32_t LocalCalendarDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Days from the civil date (the proleptic Gregorian calendar), without the calendar library,
    // which not every standard library of the builds has.
    const int y = local.tm_year + 1900 - (local.tm_mon < 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int m = local.tm_mon + 1;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
    return static_cast<std::int32_t>(days) + Settings::Shared().GetInt("clock.day_shift", 0);
}

}  // namespace engine
